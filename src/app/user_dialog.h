#pragma once
// What the login, new-user and user-box dialogs share: the grey box with its
// blue frame, name and password boxes on white, grey buttons, and the
// folder browse for the users folder.
#include "toolkit/controls.h"
#include "toolkit/inputs.h"
#include "windows/screens.h"

namespace lx {

class UserDialog : public DeferredForm {
  Q_OBJECT
 public:
  UserDialog(int width, int height);

  // No close box: its buttons close it.
  bool QueryUnload() override { return false; }
  void Shown() override;

 protected:
  tk::Label* label(const QString& caption, int left, int top, int width, int height, double points);
  // A borderless text box at (left, top) inside a white box placed at `box`.
  tk::TextBox* textBox(QRect box, int left, int top, int width, int height, bool password);
  tk::CommandButton* button(const QString& caption, int left, int top, int width, double points);
};

// The folder browse of the login dialogs: UsersPath becomes the chosen
// folder with a "/" at its end. False (UsersPath "") when cancelled.
bool BrowseUsersFolder();

// The stored form of a new password typed twice, or "" once the learner has
// heard why not: "Passwords don't match", or `failure` when the hash cannot
// be had (a password without it could never open the file again).
QString NewPasswordHash(const QString& typed, const QString& again, QWidget* owner, const QString& failure);

}  // namespace lx
