#pragma once
// The program's own message box: the caller sets Label1, chooses among the
// four buttons, shows it modal and reads Cancelled and CancelPressed.
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace lx {

class MessageForm : public tk::Form {
  Q_OBJECT
 public:
  MessageForm();

  tk::Label* Label1;
  tk::CommandButton* ComYes;
  tk::CommandButton* ComNo;
  tk::CommandButton* ComOK;
  tk::CommandButton* ComCancel;

  void ComYes_Click();
  void ComNo_Click();
  void ComOK_Click();
  void ComCancel_Click();

  // No close box: only its buttons close it.
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
