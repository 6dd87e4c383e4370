#include "editor/setup_dialog.h"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr quint32 kGrey = 0x00E0E0E0;

struct Design {
  int width, height;
  const char* frameCaption;
  int frameLeft, frameTop, frameWidth, frameHeight;
  int okLeft, cancelLeft, buttonTop;
};

const Design kDesign[5] = {
    {},
    {4935, 2880, "Show word(s) to be replaced in:", 360, 960, 4215, 975, 840, 3000, 2160},
    {4470, 2655, "", 240, 360, 3975, 1050, 720, 2640, 1800},
    {4470, 2565, "", 120, 240, 4215, 1050, 720, 2640, 1680},
    {3855, 2475, "", 600, 240, 2655, 1050, 600, 2160, 1680},
};

struct Choice {
  const char* caption;
  int type;
};
const std::vector<Choice> kChoices[5] = {
    {},
    {{"Bold", 1}, {"Underlined", 2}, {"Red", 3}, {"Blue", 4}},
    {{"Re-order sentences", 5}, {"Re-order words within sentences", 6}},
    {{"Join two halves together (one word)", 10}, {"Leave a space (separate words)", 11}},
    {{"Amend sentences", 7}, {"Re-write sentences", 12}},
};

}  // namespace

SetupDialog::SetupDialog(int number) : number_(number) {
  const Design& d = kDesign[number];
  makeFixedDialog(false);
  Move(0, 0, d.width, d.height);
  tk::setBackColor(this, kGrey);

  Frame = new tk::Frame(this, d.frameCaption);
  Frame->setFontSpec("Verdana", 9.75);
  Frame->setColors(0, kGrey);
  tk::place(Frame, d.frameLeft, d.frameTop, d.frameWidth, d.frameHeight);
  auto& group = number == 2 || number == 3 ? Option2 : Option1;
  const std::vector<Choice>& choices = kChoices[number];
  for (int j = 0; j < int(choices.size()); ++j) {
    auto* o = new tk::OptionButton(Frame, choices[j].caption);
    o->setFontSpec("Verdana", 9.75);
    if (number == 1) {
      static const int lefts[] = {120, 1080, 2520, 3360};
      tk::place(o, lefts[j], 360, j == 1 ? 1395 : 840, 375);
      if (j == 0) o->setFontSpec("Verdana", 9.75, true);
      if (j == 1) {
        QFont f = o->font();
        f.setUnderline(true);
        o->setFont(f);
      }
      if (j == 2) tk::setForeColor(o, 0x000000FF);
      if (j == 3) tk::setForeColor(o, 0x00FF0000);
    } else {
      tk::place(o, 120, j == 0 ? 180 : 540, d.frameWidth - 240, 375);
    }
    connect(o, &QRadioButton::clicked, this, [this, j] { Option_Click(j); });
    group.set(j, o);
  }
  if (number == 1) {
    Label3 = new tk::Label(this, "These settings can be changed later with \"Options\" in the \"View\" menu.");
    Label3->setFontSpec("Verdana", 9.75);
    Label3->setForeColor(0x000000FF);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label3->setTransparent(true);
    tk::place(Label3, 120, 240, 4695, 615);
  }
  Command1 = new tk::CommandButton(this, "OK");
  Command2 = new tk::CommandButton(this, "Cancel");
  for (tk::CommandButton* b : {Command1, Command2}) b->setFontSpec("Verdana", 9.75, false);
  tk::place(Command1, d.okLeft, d.buttonTop, 1095, 495);
  tk::place(Command2, d.cancelLeft, d.buttonTop, 1095, 495);
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, d.width, d.height);

  Timer1.onTimer = [this] {
    Timer1.setEnabled(false);
    ChoiceClicked = false;
    G.ExerciseType = 0;
    for (const auto& [j, o] : options()) tk::ClearOptionButtons({o});
    Command1->setEnabled(false);
  };
  Timer2.onTimer = [this] {
    Timer2.setEnabled(false);
    ChoiceClicked = false;
  };
}

int SetupDialog::typeOf(int j) const { return kChoices[number_].at(j).type; }

void SetupDialog::selectType(int type) {
  for (const auto& [j, o] : options())
    if (typeOf(j) == type) {
      o->setChecked(true);
      Option_Click(j);
    }
}

void SetupDialog::Option_Click(int j) {
  ChosenType = typeOf(j);
  ChoiceClicked = true;
  Command1->setEnabled(true);
}

void SetupDialog::Command1_Click() {
  G.Cancelled = 0;
  if (ChoiceClicked) G.FileChanged = -1;
  G.ExerciseType = static_cast<i16>(ChosenType);
  Hide();
}

void SetupDialog::Command2_Click() {
  G.Cancelled = -1;
  Hide();
}

void SetupDialog::Shown() {
  QWidget* owner = editor::editorLoaded() ? static_cast<QWidget*>(&editor::editorWindow()) : QApplication::activeWindow();
  CentreOn(owner);
}

namespace editor {

bool AskExerciseType(int n) {
  SetupDialog& d = setupDialog(n);
  d.Timer1.setEnabled(true);
  d.ShowModal();
  return G.Cancelled == 0;
}

bool SetupOffers(int n, int type) {
  const std::vector<Choice>& choices = kChoices[n];
  return std::any_of(choices.begin(), choices.end(), [type](const Choice& c) { return c.type == type; });
}

}  // namespace editor
}  // namespace lx
