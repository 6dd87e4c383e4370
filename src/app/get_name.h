#pragma once
// The login dialog: name, password, OK, "New user" and Cancel.
#include "app/user_dialog.h"

namespace lx {

class GetName : public UserDialog {
  Q_OBJECT
 public:
  GetName();

  tk::Label* Label1;
  tk::TextBox* Text1;  // the name
  tk::Label* Label2;
  tk::TextBox* Text2;  // the password
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command3;  // New user
  tk::CommandButton* Command2;  // Cancel

  void Timer1_Timer();
  void Text1_KeyPress(int& ascii);
  void Text2_KeyPress(int& ascii);
  void Text_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  void emptyAndClose();
};

}  // namespace lx
