#include "app/get_name.h"

#include "app/forms.h"
#include "app/menu.h"
#include "state/session.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/dialogs.h"

namespace lx {

GetName::GetName() : UserDialog(5790, 3540) {
  Label1 = label("Name:", 120, 240, 1215, 375, 15.75);
  Text1 = textBox(QRect(120, 600, 5535, 525), 30, 30, 5385, 390, false);
  Label2 = label("Password:", 120, 1440, 2295, 375, 14.25);
  Text2 = textBox(QRect(120, 1800, 5535, 525), 30, 90, 5385, 405, true);
  Command1 = button("OK", 120, 2760, 1695, 12);
  Command3 = button("New user", 2040, 2760, 1695, 11.25);
  Command2 = button("Cancel", 3960, 2760, 1695, 12);
  Command1->setEnabled(false);

  Text1->onKeyPress = [this](int& a) { Text1_KeyPress(a); };
  Text2->onKeyPress = [this](int& a) { Text2_KeyPress(a); };
  connect(Text1, &tk::TextBox::Change, this, &GetName::Text_Change);
  connect(Text2, &tk::TextBox::Change, this, &GetName::Text_Change);
  connect(Command1, &QPushButton::clicked, this, &GetName::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &GetName::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &GetName::Command3_Click);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void GetName::Timer1_Timer() {
  Timer1.setEnabled(false);
  Label1->setFontSize(G.TextSize);
  Label2->setFontSize(G.TextSize);
  const double buttons = G.TextSize < 15 ? G.TextSize - 1 : 14;
  for (tk::CommandButton* b : {Command1, Command2, Command3}) b->setFontSize(buttons);
  Text1->setText("");
  Text1->setFocus();
}

void GetName::Text1_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text1, ascii, [this] { Text2->setFocus(); });
  ascii = CapitalisedKey(Text1->Text(), ascii);
}

void GetName::Text2_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text2, ascii, [this] { Command1_Click(); });
}

void GetName::Text_Change() { Command1->setEnabled(!Text1->Text().isEmpty() && !Text2->Text().isEmpty()); }

void GetName::emptyAndClose() {
  Text1->setText("");
  Text2->setText("");
  Command1->setEnabled(false);
  Hide();
}

void GetName::Command1_Click() {
  bool located = true;
  if (G.UsersPath.isEmpty()) {
    tk::MsgBox("Select location of user data", this);
    located = BrowseUsersFolder();
  }
  for (;;) {
    if (!located) {
      G.UserName = "";
      G.UsersPath = "";
      emptyAndClose();
      return;
    }
    const QString name = Text1->Text();  // as typed, not trimmed
    G.FileName = G.UsersPath + name + ".txt";
    if (IsSafeUserName(name))
      LoadUser(Text2->Text());
    else
      ReportUserNotFound();  // such a name never reaches the file system
    if (G.Cancelled != -1) break;
    if (G.UsersPathBrowsed == 0) return;  // the dialog stays for another try
    located = BrowseUsersFolder();
  }
  G.UserName = Text1->Text();
  StartSession();
  forms::menu().Command1->setEnabled(false);
  G.NewUser = 0;
  G.UsersPathUnset = 0;
  emptyAndClose();
}

void GetName::Command2_Click() {
  G.NewUser = 0;
  emptyAndClose();
}

void GetName::Command3_Click() {
  G.NewUser = -1;
  emptyAndClose();
}

}  // namespace lx
