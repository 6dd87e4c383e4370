#include "app/startup_form.h"

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

namespace lx {

StartUp::StartUp() : Timer1(this, 2000) {
  makeFixedDialog(true);
  setFocusPolicy(Qt::StrongFocus);
  Move(0, 0, 6495, 4935);
  tk::setBackColor(this, 0x00E0E0E0);

  Shape1 = new tk::Shape(this, 0x00000000);
  tk::place(Shape1, 60, 60, 6375, 4815);

  Label1 = new tk::Label(this, "Lexavo");
  tk::place(Label1, 0, 480, 6525, 975);
  Label1->setFontSpec("Verdana", 27.75, true);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setForeColor(0x000000FF);
  Label1->setTransparent(true);

  Picture1 = new tk::PictureBox(this);
  tk::place(Picture1, 2640, 1440, 1335, 2295);
  Picture1->setAutoFillBackground(false);
  Picture1->setStretch(true);
  Picture1->setPicture(tk::LoadPicture(G.ImagesPath + "Tobbin.bmp"));

  Label3 = new tk::Label(this, "English grammar and vocabulary");
  tk::place(Label3, 120, 4440, 6300, 255);
  Label3->setFontSpec("Verdana", 11.25);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label3->setTransparent(true);

  // The single border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 6495, 4935);

  CentreOnScreen();
  setHourglass(true);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void StartUp::KeyPress(int& ascii) {
  if (ascii == 4) tk::EndProgram();  // Ctrl+D
}

void StartUp::Timer1_Timer() {
  Timer1.setEnabled(false);
  forms::loadPlayerWindows();
  forms::menu().Timer1.setEnabled(true);
  forms::menu().ShowModeless();
  setHourglass(false);
  forms::unloadStartUp();
}

}  // namespace lx
