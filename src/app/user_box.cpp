#include "app/user_box.h"

#include "state/shared_state.h"
#include "toolkit/twips.h"

namespace lx {

UserBox::UserBox() : UserDialog(3630, 2220) {
  Option1 = new tk::OptionButton(this, "User information");
  tk::place(Option1, 240, 240, 3255, 495);
  Option2 = new tk::OptionButton(this, "Log out");
  tk::place(Option2, 240, 720, 1935, 495);
  for (tk::OptionButton* o : {Option1, Option2}) {
    o->setFontSpec("Arial", 12, true);
    tk::setBackColor(o, 0x00E0E0E0);
    connect(o, &QRadioButton::clicked, this, &UserBox::Option_Click);
  }
  Command1 = button("OK", 120, 1440, 1575, 12);
  Command2 = button("Cancel", 1920, 1440, 1575, 12);
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, &UserBox::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &UserBox::Command2_Click);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void UserBox::Timer1_Timer() {
  Timer1.setEnabled(false);
  tk::ClearOptionButtons({Option1, Option2});
  Command1->setEnabled(false);
  Command1->setFontSize(G.TextSize - 1);
  Command2->setFontSize(G.TextSize - 1);
  for (tk::OptionButton* o : {Option1, Option2}) o->setFontSpec("Arial", G.TextSize, true);
}

void UserBox::Option_Click() { Command1->setEnabled(true); }

void UserBox::Command1_Click() {
  G.Cancelled = 0;
  Hide();
}

void UserBox::Command2_Click() {
  G.Cancelled = -1;
  Hide();
}

}  // namespace lx
