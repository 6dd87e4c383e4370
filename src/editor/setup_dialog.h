#pragma once
// The four small dialogs that ask which exercise type a question kind is
// meant for: Setup1 (how the words to replace are highlighted), Setup2
// (re-order sentences or words), Setup3 (halves as one word or two) and
// Setup4 (amend or re-write).
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"

namespace lx {

class SetupDialog : public tk::Form {
  Q_OBJECT
 public:
  // number 1..4: Setup1..Setup4.
  explicit SetupDialog(int number);

  int number() const { return number_; }
  // The option buttons: Option1 in Setup1 and Setup4, Option2 in Setup2 and
  // Setup3, numbered from 0.
  tk::ControlArray<tk::OptionButton> Option1;
  tk::ControlArray<tk::OptionButton> Option2;
  tk::Frame* Frame;  // HighlightOptions or ScrambleOptions
  tk::Label* Label3 = nullptr;  // Setup1's notice
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  tk::Timer Timer1{this, 20};   // first choice
  tk::Timer Timer2{this, 20};   // change of an existing choice

  int ChosenType = 0;
  bool ChoiceClicked = false;

  // The options of this dialog, whichever array holds them.
  const tk::ControlArray<tk::OptionButton>& options() const { return number_ == 2 || number_ == 3 ? Option2 : Option1; }
  // The ExerciseType code of option j.
  int typeOf(int j) const;
  // Selects the option of `type`, as a click does.
  void selectType(int type);

  void Option_Click(int j);
  void Command1_Click();
  void Command2_Click();
  bool QueryUnload() override { return false; }
  void Shown() override;

 private:
  int number_;
};

namespace editor {
// Asks Setup n for the type of a new kind (its Timer1 clears the choice);
// true after OK, when ExerciseType holds the chosen code.
bool AskExerciseType(int n);
// True when Setup n offers the exercise type `type`.
bool SetupOffers(int n, int type);
}  // namespace editor

}  // namespace lx
