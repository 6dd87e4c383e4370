#include "app/user_dialog.h"

#include "app/forms.h"
#include "app/menu.h"
#include "state/helpers.h"
#include "state/passwords.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "toolkit/dialogs.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"

namespace lx {

UserDialog::UserDialog(int width, int height) {
  makeFixedDialog(false);
  Move(0, 0, width, height);
  tk::setBackColor(this, 0x00E0E0E0);
  auto* frame = new tk::Shape(this, 0x00FF0000);
  frame->setBorderWidth(2);
  tk::place(frame, 0, 0, width, height);
}

void UserDialog::Shown() { CentreOn(forms::menuLoaded() ? &forms::menu() : nullptr); }

tk::Label* UserDialog::label(const QString& caption, int left, int top, int width, int height, double points) {
  auto* l = new tk::Label(this, caption);
  l->setFontSpec("Arial", points, true);
  l->setTransparent(true);
  tk::place(l, left, top, width, height);
  return l;
}

tk::TextBox* UserDialog::textBox(QRect box, int left, int top, int width, int height, bool password) {
  auto* white = new tk::PictureBox(this);
  white->setBackColor(0x00FFFFFF);
  tk::place(white, box.x(), box.y(), box.width(), box.height());
  auto* t = new tk::TextBox(white);
  t->setBorder(false);
  t->setColors(0x00000000, 0x00FFFFFF);
  t->setFontSpec("Comic Sans MS", 14.25);
  if (password) t->setPasswordBox(true);
  tk::place(t, left, top, width, height);
  return t;
}

tk::CommandButton* UserDialog::button(const QString& caption, int left, int top, int width, double points) {
  auto* b = new tk::CommandButton(this, caption);
  b->setFontSpec("Arial", points, true);
  b->setGraphical(0x00C0C0C0);
  tk::place(b, left, top, width, 615);
  return b;
}

bool BrowseUsersFolder() {
  G.UsersPath = "";
  QWidget* owner = forms::menuLoaded() ? &forms::menu() : nullptr;
  const std::optional<QString> chosen = tk::services().dialogs().browseFolder(owner, "C:\\");
  if (!chosen || chosen->isEmpty()) return false;
  G.UsersPath = WithSlash(*chosen);
  return true;
}

QString NewPasswordHash(const QString& typed, const QString& again, QWidget* owner, const QString& failure) {
  const QString stored = typed == again ? HashPassword(typed) : QString();
  if (stored.isEmpty()) {
    MistakeBox(typed == again ? failure : QStringLiteral("Passwords don't match"), owner);
  }
  return stored;
}

}  // namespace lx
