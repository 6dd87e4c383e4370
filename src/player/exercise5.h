#pragma once
// Exercise5, the sentence-changing screen: each question is answered by
// typing a whole sentence, either by correcting the given sentence in its
// box (type 7) or by completing the given start words, with the sentence to
// rewrite shown below (type 12).
#include "player/exercise_frame.h"

namespace lx::player {

class Exercise5 : public ExerciseFrame {
  Q_OBJECT
 public:
  Exercise5();

  // Row r (0..19) shows question r + 1 inside QuestionBox(r).
  tk::ControlArray<tk::TextBox> Text1;   // the answer box
  tk::ControlArray<tk::TextBox> Label1;  // the sentence to rewrite: copied, never typed over

  void Text1_GotFocus(int r);

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void ShowPage() override;
  void LayoutRows() override;
  PageValues pageValues() const override;
  double InstructionPoints() const override;
  void FocusPage() override;
  bool EnterOnPage() override;
  Mark MarkQuestion(int q) const override;
  bool HasAnswer(int) const override { return true; }

 private:
  static bool rewriting() { return G.ExerciseType == 12; }
  // Corrected sentences below size 16 are shown at 14 points.
  static double boxPoints();
};

}  // namespace lx::player
