#include "shell/menu.h"

#include "toolkit/program.h"

namespace lx {

Menu::Menu() : Timer1(this, 500) {
  makeMainWindow("Lexavo", false);
  Move(0, 0, 14025, 10510);
  CentreOnScreen();
  Timer1.onTimer = [this] { Timer1.setEnabled(false); };
}

bool Menu::QueryUnload() {
  tk::EndProgram();
  return true;
}

}  // namespace lx
