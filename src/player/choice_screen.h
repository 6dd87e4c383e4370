#pragma once
// The screens whose rows are answered by picking one of a stack of two to
// four choices, or by typing into a box: the gap sentences, the highlighted
// sentences and the choice questions. The stacks, the typing boxes, what
// picking and typing do, and when a row has an answer are the same on all of
// them.
#include "player/exercise_frame.h"

namespace lx::player {

class ChoiceScreen : public ExerciseFrame {
  Q_OBJECT
 public:
  using ExerciseFrame::ExerciseFrame;

  // Row r (0..19): the stack of choices, and the typing box of the screens
  // that have one.
  tk::ControlArray<tk::PictureBox> OptionFrame;
  tk::ControlArray<tk::OptionButton> Option1, Option2, Option3, Option4;
  tk::ControlArray<tk::TextBox> Text1;
  int OptionWidth = 0;  // the widest choice button of the row sized last

  void Option_Click(int k, int r);
  void Option_GotFocus(int r);
  void Text1_Change(int r);
  void Text1_GotFocus(int r);

 protected:
  // In the immediate mode, a pick that leaves the page unanswered sends the
  // focus to Next (when enabled) instead of leaving it on the background.
  bool nextAfterPick = false;
  // The question kinds answered by a stack and by a typing box (0: none).
  int choiceKind = 0, typedKind = 0;
  bool isChoice(int q) const { return choiceKind && G.QuestionKind[q] == choiceKind; }
  bool isTyped(int q) const { return typedKind && G.QuestionKind[q] == typedKind; }

  // A page whose first question is typed starts in its box.
  void FocusPage() override;
  // Enter goes on to the next question of the page when it is typed.
  bool EnterOnPage() override;
  // A stack has an answer when a choice is picked, a box when it holds
  // something besides blanks.
  bool HasAnswer(int q) const override;
  // A stack is right when the slot that holds the answer is picked.
  Mark ChoiceMark(int q) const;

  // A text of a row: sized to its text, on the page colour.
  static tk::Label* MakeRowLabel(QWidget* row);
  void MakeChoices(int r, QWidget* row);
  void MakeTypingBox(int r, QWidget* row);
  // Set-up: nothing picked, the buttons at the text size; the typing box
  // empty at the text size.
  void ResetChoices(int r);
  void ResetTypingBox(int r);
  // The answer of the questions of `kind` that is widest at the text size
  // (the first of equals).
  QString WidestAnswerOf(int kind);
  // Row r shows question q's choices (an empty one as four blanks), each a
  // step below the one before; the frame is as high as the stack. Returns
  // the widest caption at the text size.
  QString FillChoices(int r, int q);
  // The shown buttons at `points`, each as wide as its caption + 480; the
  // frame as wide as the widest + 60.
  void SizeChoices(int r, double points);
  int ChoiceStep() const { return G.TextSize * 25 + 65; }
  tk::OptionButton* option(int k, int r) const;
  bool Picked(int q) const { return checks.ChosenOption[q - 1] != -1; }
};

}  // namespace lx::player
