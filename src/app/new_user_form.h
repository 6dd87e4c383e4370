#pragma once
// The new-user dialog: name, password and the password again.
#include "app/user_dialog.h"

namespace lx {

class NewUserForm : public UserDialog {
  Q_OBJECT
 public:
  NewUserForm();

  tk::Label* Label1;
  tk::TextBox* Text1;  // the name
  tk::Label* Label2;
  tk::TextBox* Text2;  // the password
  tk::Label* Label3;
  tk::TextBox* Text3;  // the password again
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel

  void Timer1_Timer();
  void Text1_KeyPress(int& ascii);
  void Text2_KeyPress(int& ascii);
  void Text3_KeyPress(int& ascii);
  void Text_Change();
  void Command1_Click();
  void Command2_Click();

 private:
  // The three boxes emptied and OK disabled.
  void empty();
  void emptyAndClose();
  // Asks for a folder until one takes the probe file; false when the browse
  // was cancelled (nobody is then logged in and the dialog has closed).
  bool chooseFolder();
};

}  // namespace lx
