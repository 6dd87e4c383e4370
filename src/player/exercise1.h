#pragma once
// Exercise1, the gap-sentence screen: each question is a sentence with a gap
// filled by choosing (a stack of two to four choices) or by typing.
#include <array>

#include "player/exercise_frame.h"

namespace lx::player {

class Exercise1 : public ExerciseFrame {
  Q_OBJECT
 public:
  Exercise1();

  // Row r (0..19) shows question r + 1 inside QuestionBox(r).
  tk::ControlArray<tk::Label> Label1;             // text before the gap
  tk::ControlArray<tk::PictureBox> OptionFrame;   // the choices (kind 1)
  tk::ControlArray<tk::OptionButton> Option1, Option2, Option3, Option4;
  tk::ControlArray<tk::TextBox> Text1;            // the typing box (kind 2)
  tk::ControlArray<tk::Label> Label2;             // text after the gap

  std::array<QString, kMaxQuestions> RowText;  // the row's whole text, to measure it
  QString WidestAnswer;
  int OptionWidth = 0;

  void Option_Click(int k, int r);
  void Option_GotFocus(int r);
  void Text1_Change(int r);
  void Text1_GotFocus(int r);

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void LayoutRows() override;
  void FocusPage() override;
  bool EnterOnPage() override;
  QString PicturePath(int q) const override;
  Mark MarkQuestion(int q) const override;
  bool HasAnswer(int q) const override;

 private:
  tk::OptionButton* option(int k, int r) const;
  // Sizes row r's texts, choices and typing box at `points` and places them
  // one after another.
  void sizeRow(int r, double points);
  int choiceStep() const;
};

}  // namespace lx::player
