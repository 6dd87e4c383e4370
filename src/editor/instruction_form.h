#pragma once
// Offers the worksheet's instruction for amendment before it is printed.
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"

namespace lx {

class InstructionForm : public tk::Form {
  Q_OBJECT
 public:
  InstructionForm();

  tk::Label* Label3;
  tk::TextArea* Text1;
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  tk::Timer Timer1{this, 20};

  void Command1_Click();
  void Command2_Click();
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
