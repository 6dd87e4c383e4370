#pragma once
// The choice a logged-in learner gets from the menu's "User" button: the
// user information or logging out.
#include "app/user_dialog.h"

namespace lx {

class UserBox : public UserDialog {
  Q_OBJECT
 public:
  UserBox();

  tk::OptionButton* Option1;  // User information
  tk::OptionButton* Option2;  // Log out
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel

  void Timer1_Timer();
  void Option_Click();
  void Command1_Click();
  void Command2_Click();
};

}  // namespace lx
