#pragma once
// Exercise2, the highlighted-sentence screen: each question is a sentence
// with one part marked (bold, underlined, red or blue by the exercise type),
// and the learner replaces that part by choosing (kind 3) or typing (kind 4)
// on the line below.
#include <array>

#include "player/choice_screen.h"

namespace lx::player {

class Exercise2 : public ChoiceScreen {
  Q_OBJECT
 public:
  Exercise2();

  // Row r (0..19) shows question r + 1 inside QuestionBox(r). First line:
  // the text before, the marked part and the text after; second line: the
  // stack of choices or the typing box with, in three topics, a text after it.
  tk::ControlArray<tk::Label> Label1, Label3, Label2, Label4;

  std::array<QString, kMaxQuestions> RowText;         // the first line, to measure it
  std::array<QString, kMaxQuestions> AnswerLineText;  // the second line, to measure it
  QString WidestAnswer;
  int RowWidth = 0;

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void LayoutRows() override;
  PageValues pageValues() const override;
  Mark MarkQuestion(int q) const override;

 private:
  // The first line's labels one after another.
  void placeFirstLine(int r);
  // Row r's texts and answer controls at `points`; `atTextSize` gives the
  // typing box its own answer's width, a shrunk row the widest answer's.
  void sizeRow(int r, double points, bool atTextSize);
};

}  // namespace lx::player
