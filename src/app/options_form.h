#pragma once
// The Options dialog: the text size and when answers are checked.
#include <QGroupBox>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace lx {

class Options : public tk::Form {
  Q_OBJECT
 public:
  Options();

  QGroupBox* Frame1;
  tk::ControlArray<tk::OptionButton> Option1;  // Small, Medium, Big, Huge
  QGroupBox* Frame2;
  tk::ControlArray<tk::OptionButton> Option2;  // immediately, at the end
  tk::PictureBox* Picture1;
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  tk::Timer Timer1;

  void Timer1_Timer();
  void Command1_Click();
  void Command2_Click();

  // No close box: OK or Cancel give the answer.
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
