#include "app/new_user_form.h"


#include "app/forms.h"
#include "app/menu.h"
#include "state/helpers.h"
#include "state/passwords.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"

namespace lx {

NewUserForm::NewUserForm() : UserDialog(4920, 3900) {
  Label1 = label("Name:", 120, 60, 1095, 495, 17.25);
  Text1 = textBox(QRect(120, 420, 4695, 555), 30, 30, 4545, 390, false);
  Label2 = label("Password:", 120, 960, 1815, 495, 17.25);
  Text2 = textBox(QRect(120, 1380, 4695, 555), 30, 90, 4545, 525, true);
  Label3 = label("Re-enter password:", 120, 1980, 3615, 495, 17.25);
  Text3 = textBox(QRect(120, 2400, 4695, 555), 0, 90, 4545, 525, true);
  Command1 = button("OK", 120, 3120, 1695, 12);
  Command2 = button("Cancel", 3120, 3120, 1695, 12);
  Command1->setEnabled(false);

  Text1->onKeyPress = [this](int& a) { Text1_KeyPress(a); };
  Text2->onKeyPress = [this](int& a) { Text2_KeyPress(a); };
  Text3->onKeyPress = [this](int& a) { Text3_KeyPress(a); };
  for (tk::TextBox* t : {Text1, Text2, Text3}) connect(t, &tk::TextBox::Change, this, &NewUserForm::Text_Change);
  connect(Command1, &QPushButton::clicked, this, &NewUserForm::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &NewUserForm::Command2_Click);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void NewUserForm::Timer1_Timer() {
  Timer1.setEnabled(false);
  for (tk::Label* l : {Label1, Label2, Label3}) l->setFontSize(G.TextSize);
  Command1->setFontSize(G.TextSize - 1);
  Command2->setFontSize(G.TextSize - 1);
  if (Text1->Text().isEmpty())
    Text1->setFocus();
  else
    Text2->setFocus();
}

void NewUserForm::Text1_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text1, ascii, [this] { Text2->setFocus(); });
  ascii = CapitalisedKey(Text1->Text(), ascii);
}

void NewUserForm::Text2_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text2, ascii, [this] { Text3->setFocus(); });
}

void NewUserForm::Text3_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text3, ascii, [this] { Command1_Click(); });
}

void NewUserForm::Text_Change() {
  Command1->setEnabled(!Text1->Text().isEmpty() && !Text2->Text().isEmpty() && !Text3->Text().isEmpty());
}

void NewUserForm::empty() {
  for (tk::TextBox* t : {Text1, Text2, Text3}) t->setText("");
  Command1->setEnabled(false);
}

void NewUserForm::emptyAndClose() {
  empty();
  Hide();
}

bool NewUserForm::chooseFolder() {
  for (;;) {
    if (!BrowseUsersFolder()) {
      G.UserName = "";
      G.UsersPath = "";
      emptyAndClose();
      return false;
    }
    if (WriteUsersProbe(G.UsersPath)) break;
    MistakeBox("Can't write to this location", this);
  }
  G.UsersPathUnset = 0;
  return true;
}

void NewUserForm::Command1_Click() {
  const QString stored = NewPasswordHash(Text2->Text(), Text3->Text(), this, "The user could not be made");
  if (stored.isEmpty()) return;
  G.UserName = Text1->Text().trimmed();
  G.UserPassword = stored;
  bool needFolder = G.UsersPathUnset == -1;
  if (needFolder) tk::MsgBox("Select location to save user data", this);
  for (;;) {
    if (needFolder && !chooseFolder()) return;
    // A name that is no file name is never looked up: its save fails below.
    // Anything at the name counts, a link that leads nowhere too.
    if (IsSafeUserName(G.UserName) && tk::NameTaken(G.UsersPath + G.UserName + ".txt")) {
      MistakeBox("User name already in use", this);
      Text1->setText("");
      G.UserName = "";
      return;
    }
    if (G.UserName == "Teacher") G.TeacherPassword = G.UserPassword;
    StartSession();
    forms::menu().Command1->setEnabled(false);
    empty();
    ClearStoredRecords();
    G.UserFileError = 0;  // a name of blanks saves nothing and fails nothing
    SaveUserFile();
    if (G.UserFileError != -1) break;
    needFolder = true;  // its own message was shown
  }
  G.UsersPathUnset = 0;
  Hide();
}

void NewUserForm::Command2_Click() { emptyAndClose(); }

}  // namespace lx
