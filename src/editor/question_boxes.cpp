#include "editor/question_boxes.h"

#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr quint32 kGrey = 0x00E0E0E0;

// The common make of the two boxes.
template <class Box>
void makeBox(Box* b, int width, int height, const char* title, int titleLeft) {
  b->makeFixedDialog(false);
  b->Move(0, 0, width, height);
  tk::setBackColor(b, kGrey);
  b->Label1 = new tk::Label(b, title);
  b->Label1->setFontSpec("Verdana", 9.75);
  b->Label1->setTransparent(true);
  tk::place(b->Label1, titleLeft, 120, width - titleLeft - 120, 315);
  // The third option leaves room for what stands to its right.
  auto option = [b, width](const char* caption, int top, int right) {
    auto* o = new tk::OptionButton(b, caption);
    o->setFontSpec("Verdana", 9.75);
    tk::place(o, 600, top, right - 600, 315);
    return o;
  };
  constexpr bool insert = std::is_same_v<Box, NewQuestionBox>;
  b->Option1 = option(insert ? "before current question" : "beginning of file", 480, width - 120);
  b->Option2 = option(insert ? "after current question" : "end of file", 840, width - 120);
  b->Option3 = option(insert ? "at end of file" : "question number", 1200, insert ? 2640 : 2700);
  b->Command1 = new tk::CommandButton(b, "OK");
  b->Command2 = new tk::CommandButton(b, "Cancel");
  for (tk::CommandButton* c : {b->Command1, b->Command2}) c->setFontSpec("Verdana", 9.75, false);
  tk::place(b->Command1, 600, 1800, 1095, 375);
  QObject::connect(b->Command2, &QPushButton::clicked, b, [b] {
    G.Cancelled = -1;
    b->Hide();
  });
  auto* border = new tk::Shape(b, 0x00404040);
  tk::place(border, 0, 0, width, height);
}

void centreOnEditor(tk::Form* f) { f->CentreOn(editor::editorLoaded() ? &editor::editorWindow() : nullptr); }

}  // namespace

NewQuestionBox::NewQuestionBox() {
  makeBox(this, 3975, 2415, "Insert question", 120);
  Option3->setChecked(true);
  Label2 = new tk::Label(this, "?");
  Label2->setFontSpec("Verdana", 9.75);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setTransparent(true);
  tk::place(Label2, 2640, 1260, 375, 375);
  tk::place(Command2, 2280, 1800, 1095, 375);
  connect(Command1, &QPushButton::clicked, this, [this] {
    G.Cancelled = 0;
    Hide();
  });
}

void NewQuestionBox::Shown() { centreOnEditor(this); }

MoveQuestionBox::MoveQuestionBox() {
  makeBox(this, 3855, 2355, "Move current question to", 240);
  Option2->setChecked(true);
  Text1 = new tk::TextBox(this);
  Text1->setFontSpec("Verdana", 9.75);
  Text1->setBackColor(0x00FFFFFF);
  Text1->setCentred(true);
  Text1->setMaxLength(2);
  tk::place(Text1, 2760, 1260, 495, 360);
  tk::place(Command2, 2160, 1800, 1095, 375);
  connect(Option1, &QRadioButton::clicked, this, [this] { Text1->setEnabled(false); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Text1->setEnabled(false); });
  connect(Option3, &QRadioButton::clicked, this, [this] {
    Text1->setEnabled(true);
    Text1->setFocus();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Only digits and Backspace reach the box; Enter presses OK once it holds
  // a number.
  Text1->onKeyPress = [this](int& ascii) {
    if (ascii == 13) {
      ascii = 0;
      if (!Text1->Text().isEmpty()) Command1_Click();
    } else if (ascii != 8 && (ascii < '0' || ascii > '9')) {
      ascii = 0;
    }
  };
  Timer1.onTimer = [this] {
    Timer1.setEnabled(false);
    Text1->clear();
    Option3->setChecked(true);
    Text1->setEnabled(true);
    Text1->setFocus();
  };
}

void MoveQuestionBox::Command1_Click() {
  G.Cancelled = 0;
  if (Option3->isChecked()) {
    const int n = Text1->Text().toInt();
    if (n == 0 || n > G.QuestionCount) {
      PlayWave("Mistake.wav");
      Text1->clear();
      Text1->setFocus();
      return;
    }
  }
  Hide();
}

void MoveQuestionBox::Shown() { centreOnEditor(this); }

}  // namespace lx
