#pragma once
// The choose-task dialogs ChooseTask12, ChooseTask14, ChooseTask16 and
// ChooseTask18: read the note, see the sentences or do the exercise. The
// answer is left in TaskChoice.
#include "toolkit/controls.h"
#include "windows/screens.h"

namespace lx {

class ChooseTaskDialog : public DeferredForm {
  Q_OBJECT
 public:
  // 0..3: ChooseTask12, ChooseTask14, ChooseTask16, ChooseTask18.
  explicit ChooseTaskDialog(int variant);

  tk::OptionButton* Option1;  // " See the note"
  tk::OptionButton* Option2;  // " See the sentences"
  tk::OptionButton* Option3;  // " Do the exercise"
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  tk::PictureBox* Picture1;     // holds the focus while nothing is chosen

  void Timer1_Timer();
  void Option_Click(int n);
  void Option_DblClick(int n);
  void Command1_Click();
  void Command2_Click();
  void KeyPress(int& ascii) override;
  bool QueryUnload() override { return false; }
  void Shown() override;

  tk::OptionButton* option(int n) const;
};

}  // namespace lx
