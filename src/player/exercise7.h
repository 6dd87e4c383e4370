#pragma once
// Exercise7, the word-click screen: each question is one sentence shown as a
// row of words, one question at a time, and the learner clicks the word the
// exercise asks for; the chosen word is red.
#include <array>

#include "player/exercise_frame.h"

namespace lx::player {

class Exercise7 : public ExerciseFrame {
  Q_OBJECT
 public:
  Exercise7();

  // The words of the question shown, in QuestionBox(0) inside TextFrame;
  // the label after the last word is left empty.
  tk::ControlArray<tk::Label> Words;  // 0..17

  // Per question 1..20: the word to click (0: none is right) and the word
  // clicked (-1: none), both counted from 1.
  std::array<i16, 21> TargetWord{};
  std::array<i16, 21> ChosenWord{};

  void Words_Click(int i);
  void ComNext_Click() override;
  void ComBack_Click() override;
  PageSpan pageSpan() const override { return {CurrentQuestion, CurrentQuestion}; }

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void ShowPage() override;
  void BeforeMarking() override;
  Mark MarkQuestion(int q) const override;
  bool HasAnswer(int q) const override { return ChosenWord[q] != -1; }

 private:
  // Places the first `count` labels at `points`; returns the row's width.
  int placeWords(int count, double points);
  void showInstruction(int q);
  void colourWords(int q);
};

}  // namespace lx::player
