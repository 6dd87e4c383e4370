#pragma once
// Exercise1, the gap-sentence screen: each question is a sentence with a gap
// filled by choosing (a stack of two to four choices) or by typing.
#include <array>

#include "player/choice_screen.h"

namespace lx::player {

class Exercise1 : public ChoiceScreen {
  Q_OBJECT
 public:
  Exercise1();

  // Row r (0..19) shows question r + 1 inside QuestionBox(r): the stack of
  // choices (kind 1) or the typing box (kind 2) stands in the gap.
  tk::ControlArray<tk::Label> Label1;  // text before the gap
  tk::ControlArray<tk::Label> Label2;  // text after the gap

  std::array<QString, kMaxQuestions> RowText;  // the row's whole text, to measure it
  QString WidestAnswer;

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void LayoutRows() override;
  bool EnterOnPage() override;
  QString PicturePath(int q) const override;
  Mark MarkQuestion(int q) const override;

 private:
  // Sizes row r's texts, choices and typing box at `points` and places them
  // one after another.
  void sizeRow(int r, double points);
};

}  // namespace lx::player
