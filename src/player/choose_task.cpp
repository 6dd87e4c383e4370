#include "player/choose_task.h"

#include <algorithm>

#include "state/shared_state.h"
#include "toolkit/twips.h"
#include "windows/forms.h"

namespace lx {
namespace {

struct Layout {
  int width, height;
  int optionLeft;
  int tops[3];
  double optionFont;
  int okLeft, cancelLeft, buttonTop, buttonWidth, buttonHeight;
  double buttonFont;
  int pictureLeft, pictureTop;
};

constexpr Layout kLayouts[4] = {
    {3405, 2535, 360, {240, 720, 1200}, 12, 120, 1800, 1920, 1455, 555, 11.25, 2880, 240},
    {3840, 2790, 240, {240, 780, 1320}, 14.25, 120, 2040, 2040, 1695, 615, 12, 3240, 1440},
    {3960, 2895, 240, {240, 780, 1320}, 15.75, 120, 2160, 2040, 1695, 615, 14.25, 2880, 240},
    {4215, 2970, 360, {240, 840, 1440}, 17.25, 120, 2400, 2160, 1695, 615, 15.75, 3360, 240},
};

constexpr quint32 kBack = 0x00E0E0E0;

}  // namespace

ChooseTaskDialog::ChooseTaskDialog(int variant) {
  const Layout& l = kLayouts[std::clamp(variant, 0, 3)];
  makeFixedDialog(false);
  setKeyPreview(true);
  Move(0, 0, l.width, l.height);
  tk::setBackColor(this, kBack);

  const char* captions[3] = {" See the note", " See the sentences", " Do the exercise"};
  tk::OptionButton** places[3] = {&Option1, &Option2, &Option3};
  for (int i = 0; i < 3; ++i) {
    auto* o = new tk::OptionButton(this, captions[i]);
    o->setFontSpec("Arial", l.optionFont, true);
    tk::setBackColor(o, kBack);
    tk::place(o, l.optionLeft, l.tops[i], l.width - l.optionLeft - 120, 495);
    const int n = i + 1;
    connect(o, &QRadioButton::clicked, this, [this, n] { Option_Click(n); });
    connect(o, &tk::OptionButton::doubleClicked, this, [this, n] { Option_DblClick(n); });
    *places[i] = o;
  }
  Command1 = new tk::CommandButton(this, "OK");
  Command2 = new tk::CommandButton(this, "Cancel");
  tk::place(Command1, l.okLeft, l.buttonTop, l.buttonWidth, l.buttonHeight);
  tk::place(Command2, l.cancelLeft, l.buttonTop, l.buttonWidth, l.buttonHeight);
  for (tk::CommandButton* b : {Command1, Command2}) b->setFontSpec("Arial", l.buttonFont, true);
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, &ChooseTaskDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &ChooseTaskDialog::Command2_Click);

  Picture1 = new tk::PictureBox(this);
  Picture1->setBackColor(kBack);
  Picture1->setFocusPolicy(Qt::StrongFocus);
  tk::place(Picture1, l.pictureLeft, l.pictureTop, 255, 375);

  // The single border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, l.width, l.height);

  Timer1.onTimer = [this] { Timer1_Timer(); };
}

tk::OptionButton* ChooseTaskDialog::option(int n) const {
  return n == 1 ? Option1 : n == 2 ? Option2 : n == 3 ? Option3 : nullptr;
}

void ChooseTaskDialog::Shown() { CentreOn(forms::menuLoaded() ? &forms::menuWindow() : nullptr); }

void ChooseTaskDialog::Timer1_Timer() {
  Timer1.setEnabled(false);
  tk::ClearOptionButtons({Option1, Option2, Option3});
  if (G.FirstChoice != 0) {
    G.TaskChoice = 0;
    G.FirstChoice = 0;
  }
  if (tk::OptionButton* o = option(G.TaskChoice)) {
    o->setChecked(true);
    Option_Click(G.TaskChoice);
  } else {
    Command1->setEnabled(false);
    Picture1->setFocus();
  }
}

void ChooseTaskDialog::Option_Click(int n) {
  G.TaskChoice = static_cast<i16>(n);
  Command1->setEnabled(true);
}

void ChooseTaskDialog::Option_DblClick(int n) {
  if (!option(n)->isEnabled()) return;
  option(n)->setChecked(true);
  Option_Click(n);
  Command1_Click();
}

void ChooseTaskDialog::Command1_Click() { Hide(); }

void ChooseTaskDialog::Command2_Click() {
  G.TaskChoice = 0;
  Hide();
}

void ChooseTaskDialog::KeyPress(int& ascii) {
  if (ascii != 13) return;
  ascii = 0;
  if (Command1->isEnabled()) Command1_Click();
}

}  // namespace lx
