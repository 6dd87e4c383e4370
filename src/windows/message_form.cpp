#include "windows/message_form.h"

#include "state/shared_state.h"
#include "toolkit/twips.h"
#include "windows/forms.h"

namespace lx {

MessageForm::MessageForm() {
  makeFixedDialog(false);
  Move(0, 0, 4530, 2250);
  tk::setBackColor(this, 0x00E0E0E0);

  Label1 = new tk::Label(this);
  tk::place(Label1, 120, 240, 4335, 855);
  Label1->setFontSpec("Arial", 12, true);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setTransparent(true);

  auto button = [this](const char* caption, int left, void (MessageForm::*click)()) {
    auto* b = new tk::CommandButton(this, caption);
    b->setFontSpec("Arial", 12, true);
    tk::place(b, left, 1440, 1335, 615);
    connect(b, &QPushButton::clicked, this, click);
    return b;
  };
  ComYes = button("Yes", 120, &MessageForm::ComYes_Click);
  ComNo = button("No", 1620, &MessageForm::ComNo_Click);
  ComOK = button("OK", 1620, &MessageForm::ComOK_Click);
  ComCancel = button("Cancel", 3120, &MessageForm::ComCancel_Click);
  ComOK->setVisible(false);  // it stands where "No" stands

  // The dialog border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 4530, 2250);
}

void MessageForm::Shown() { CentreOn(forms::callerOf(this)); }

void MessageForm::ComYes_Click() {
  G.Cancelled = 0;
  G.CancelPressed = 0;
  Hide();
}

void MessageForm::ComNo_Click() {
  G.Cancelled = -1;
  G.CancelPressed = 0;
  Hide();
}

void MessageForm::ComOK_Click() { Hide(); }

void MessageForm::ComCancel_Click() {
  G.Cancelled = 0;
  G.CancelPressed = -1;
  Hide();
}

}  // namespace lx
