#include "app/options_form.h"

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr int kSizes[4] = {12, 14, 16, 17};

QGroupBox* makeFrame(QWidget* parent, const char* caption, int left) {
  auto* f = new QGroupBox(caption, parent);
  tk::place(f, left, 120, left == 120 ? 1815 : 2655, 2175);
  f->setFont(tk::makeFont("Arial", 12, true));
  tk::setBackColor(f, 0x00E0E0E0);
  return f;
}

}  // namespace

Options::Options() : Timer1(this, 20) {
  makeFixedDialog(true);
  Move(0, 0, 4785, 3210);
  tk::setBackColor(this, 0x00E0E0E0);

  Frame1 = makeFrame(this, "Text size", 120);
  struct SizeButton {
    const char* caption;
    int top, width, height;
    double points;  // the size it stands for, as the screen renders it
  };
  const SizeButton sizes[4] = {{"Small", 420, 1335, 375, 12},
                               {"Medium", 780, 1575, 390, 14.25},
                               {"Big", 1170, 1335, 435, 15.75},
                               {"Huge", 1605, 1575, 495, 17.25}};
  for (int i = 0; i < 4; ++i) {
    auto* o = new tk::OptionButton(Frame1, sizes[i].caption);
    o->setFontSpec("Comic Sans MS", sizes[i].points);
    tk::place(o, 120, sizes[i].top, sizes[i].width, sizes[i].height);
    Option1.set(i, o);
  }

  Frame2 = makeFrame(this, "Check your answers", 2040);
  auto* now = new tk::OptionButton(Frame2, "immediately (with Tobbin)");
  tk::place(now, 120, 420, 1935, 855);
  auto* atEnd = new tk::OptionButton(Frame2, "at the end of     the exercise");
  tk::place(atEnd, 120, 1440, 1995, 615);
  for (tk::OptionButton* o : {now, atEnd}) o->setFontSpec("Arial", 12, true);
  Option2.set(0, now);
  Option2.set(1, atEnd);

  Picture1 = new tk::PictureBox(Frame2);
  tk::place(Picture1, 1980, 420, 555, 855);
  Picture1->setAutoFillBackground(false);
  Picture1->setPicture(tk::LoadPicture(G.ImagesPath + "TobbinSmall.bmp"));

  Command1 = new tk::CommandButton(this, "OK");
  tk::place(Command1, 480, 2520, 1455, 555);
  Command2 = new tk::CommandButton(this, "Cancel");
  tk::place(Command2, 2760, 2520, 1455, 555);
  for (tk::CommandButton* c : {Command1, Command2}) c->setFontSpec("Arial", 12, true);
  connect(Command1, &QPushButton::clicked, this, &Options::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Options::Command2_Click);

  // The single border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 4785, 3210);

  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Options::Shown() { CentreOn(forms::menuLoaded() ? &forms::menu() : nullptr); }

void Options::Timer1_Timer() {
  Timer1.setEnabled(false);
  // A size other than the four selects no button.
  for (int i = 0; i < 4; ++i) Option1(i)->setAutoExclusive(false);
  for (int i = 0; i < 4; ++i) Option1(i)->setChecked(G.TextSize == kSizes[i]);
  for (int i = 0; i < 4; ++i) Option1(i)->setAutoExclusive(true);
  if (G.CheckImmediately != 0)
    Option2(0)->setChecked(true);
  else
    Option2(1)->setChecked(true);
}

void Options::Command1_Click() {
  G.Cancelled = 0;
  G.TextSize = 17;
  for (int i = 0; i < 3; ++i)
    if (Option1(i)->isChecked()) G.TextSize = static_cast<i16>(kSizes[i]);
  G.CheckImmediately = Option2(0)->isChecked() ? -1 : 0;
  SaveUserFile();
  Command1->setFontSize(G.TextSize);
  Command2->setFontSize(G.TextSize);
  Hide();
}

void Options::Command2_Click() {
  G.Cancelled = -1;
  Hide();
}

}  // namespace lx
