#pragma once
// The two small dialogs of the question list: where a new question goes
// (NewQuestionBox) and where the shown question moves to (MoveQuestionBox).
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"

namespace lx {

class NewQuestionBox : public tk::Form {
  Q_OBJECT
 public:
  NewQuestionBox();

  tk::Label* Label1;
  tk::OptionButton* Option1;  // before current question
  tk::OptionButton* Option2;  // after current question
  tk::OptionButton* Option3;  // at end of file
  tk::Label* Label2;
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel

  bool QueryUnload() override { return false; }
  void Shown() override;
};

class MoveQuestionBox : public tk::Form {
  Q_OBJECT
 public:
  MoveQuestionBox();

  tk::Label* Label1;
  tk::OptionButton* Option1;  // beginning of file
  tk::OptionButton* Option2;  // end of file
  tk::OptionButton* Option3;  // question number
  tk::TextBox* Text1;
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  tk::Timer Timer1{this, 20};

  void Command1_Click();
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
