#include "editor/instruction_form.h"

#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"

namespace lx {

InstructionForm::InstructionForm() {
  makeFixedDialog(false);
  Move(0, 0, 4935, 2715);
  tk::setBackColor(this, 0x00E0E0E0);
  Label3 = new tk::Label(this, "Amend the instructions if necessary");
  Label3->setFontSpec("Verdana", 9.75);
  Label3->setTransparent(true);
  tk::place(Label3, 240, 120, 4455, 315);
  Text1 = new tk::TextArea(this);
  Text1->setFontSpec("Verdana", 9.75);
  tk::setBackColor(Text1, 0x00FFFFFF);
  tk::place(Text1, 240, 480, 4455, 1095);
  Command1 = new tk::CommandButton(this, "OK");
  Command2 = new tk::CommandButton(this, "Cancel");
  for (tk::CommandButton* c : {Command1, Command2}) c->setFontSpec("Verdana", 9.75, false);
  tk::place(Command1, 960, 1920, 1095, 495);
  tk::place(Command2, 2880, 1920, 1095, 495);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // No line break can be typed: Enter is OK.
  Text1->onKeyPress = [this](int& ascii) {
    if (ascii != 13) return;
    ascii = 0;
    Command1_Click();
  };
  Timer1.onTimer = [this] {
    Timer1.setEnabled(false);
    Text1->setFocus();
  };
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 4935, 2715);
}

void InstructionForm::Command1_Click() {
  G.Cancelled = 0;
  Hide();
}

void InstructionForm::Command2_Click() {
  G.Cancelled = -1;
  Hide();
}

void InstructionForm::Shown() { CentreOn(editor::editorLoaded() ? &editor::editorWindow() : nullptr); }

}  // namespace lx
