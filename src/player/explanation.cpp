#include "player/explanation.h"

#include "state/note_print.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"
#include "windows/forms.h"

namespace lx {

Explanation::Explanation() {
  makeFixedDialog(false);
  setKeyPreview(true);
  Move(0, 0, 8535, 6375);
  tk::setBackColor(this, 0x00FFFFFF);

  Shape1 = new tk::Shape(this, 0x00000000);
  tk::place(Shape1, 0, 0, 8415, 5595);
  Text1 = new tk::TextArea(this);
  Text1->setBorder(false);
  Text1->setColors(0x00000000, 0x00FFFFFF);
  Text1->setFontSpec("Comic Sans MS", 12);
  Text1->setReadOnly(true);
  tk::place(Text1, 120, 120, 8295, 5415);
  // Read only: no key reaches the note and the caret never shows in it.
  Text1->onKeyDown = [](int& key, int) { key = 0; };
  connect(Text1, &tk::TextArea::GotFocus, this, [this] { Picture1->setFocus(); });

  auto button = [this](const char* caption, int left) {
    auto* b = new tk::CommandButton(this, caption);
    b->setFontSpec("Arial", 12, true);
    b->setGraphical(0x00C0C000);
    tk::place(b, left, 5640, 1695, 615);
    return b;
  };
  ComPrint = button("Print", 2040);
  ComClose = button("Close", 5040);
  connect(ComPrint, &QPushButton::clicked, this, &Explanation::ComPrint_Click);
  connect(ComClose, &QPushButton::clicked, this, &Explanation::ComClose_Click);

  Picture1 = new tk::PictureBox(this);
  Picture1->setBackColor(0x00FFFFFF);
  Picture1->setFocusPolicy(Qt::StrongFocus);
  tk::place(Picture1, 4080, 5760, 495, 375);

  // The window's border: it is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 8535, 6375);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  TimerRead.onTimer = [this] { TimerRead_Timer(); };
}

void Explanation::setNote(const QString& text) { Text1->setText(text); }

// Over the dialog or screen it was opened from.
void Explanation::Shown() { CentreOn(forms::callerOf(this)); }

void Explanation::Timer1_Timer() {
  Timer1.setEnabled(false);
  Text1->setFontSize(G.TextSize);
  ComClose->setFontSize(G.TextSize - 1);
  ComPrint->setFontSize(G.TextSize - 1);
  TimerRead.setEnabled(true);
  Picture1->setFocus();
}

void Explanation::TimerRead_Timer() {
  TimerRead.setEnabled(false);
  if (G.ExerciseNumber >= 0 && G.ExerciseNumber < int(G.ReadNote.size())) G.ReadNote[G.ExerciseNumber] = -1;
}

void Explanation::ComPrint_Click() {
  PrintNote(G.ExerciseTitle, G.ExerciseFolder + G.ExerciseName + ".txt");
  Picture1->setFocus();
}

void Explanation::ComClose_Click() {
  TimerRead.setEnabled(false);
  Hide();
}

void Explanation::KeyPress(int& ascii) {
  if (ascii != 16) return;  // Ctrl+P
  ascii = 0;
  ComPrint_Click();
}

}  // namespace lx
