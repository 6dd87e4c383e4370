#pragma once
// Exercise6, the choice-question screen: each question is a text with two to
// four answers stacked under it; the learner picks one.
#include "player/choice_screen.h"

namespace lx::player {

class Exercise6 : public ChoiceScreen {
  Q_OBJECT
 public:
  Exercise6();

  // Row r (0..19) shows question r + 1 inside QuestionBox(r): the question
  // over its stack of answers.
  tk::ControlArray<tk::Label> Label1;

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void LayoutRows() override;
  PageValues pageValues() const override;
  Mark MarkQuestion(int q) const override;
  bool HasAnswer(int q) const override { return Picked(q); }

 private:
  // The question and its answers at `points`; the row as wide as the wider.
  void sizeRow(int r, double points);
};

}  // namespace lx::player
