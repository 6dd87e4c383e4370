#include "editor/save_box.h"

#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "state/shared_state.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

namespace lx {

SaveBox::SaveBox() {
  makeFixedDialog(false);
  Move(0, 0, 3720, 1635);
  tk::setBackColor(this, 0x00E0E0E0);

  Picture1 = new tk::PictureBox(this);
  tk::place(Picture1, 120, 240, 495, 495);
  Picture1->setStretch(true);
  Picture1->setPicture(tk::LoadPicture(G.ImagesPath + "Question.bmp"));

  Label1 = new tk::Label(this, "Save file?");
  Label1->setFontSpec("Verdana", 9.75);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setTransparent(true);
  tk::place(Label1, 0, 360, 3735, 315);

  auto button = [this](const char* caption, int left, void (SaveBox::*click)()) {
    auto* b = new tk::CommandButton(this, caption);
    b->setFontSpec("Verdana", 9.75, false);
    tk::place(b, left, 1020, 1095, 495);
    connect(b, &QPushButton::clicked, this, click);
    return b;
  };
  ComYes = button("Yes", 120, &SaveBox::ComYes_Click);
  ComNo = button("No", 1320, &SaveBox::ComNo_Click);
  ComCancel = button("Cancel", 2520, &SaveBox::ComCancel_Click);

  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 3720, 1635);
}

void SaveBox::ComYes_Click() {
  G.SaveAnswer = 1;
  Hide();
}

void SaveBox::ComNo_Click() {
  G.SaveAnswer = 2;
  Hide();
}

void SaveBox::ComCancel_Click() {
  G.SaveAnswer = 0;
  Hide();
}

void SaveBox::Shown() {
  ComYes->setFocus();
  CentreOn(editor::editorLoaded() ? &editor::editorWindow() : nullptr);
}

}  // namespace lx
