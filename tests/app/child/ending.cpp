// The program as a learner leaves it, for ending_test: the real program
// starts, a learner is logged in, the menu's close box brings the goodbye
// with its sound, and the program ends. Prints how many Qt objects of the
// program outlived the application object; exit status 3 when any did.
#include <QTimer>
#include <cstdio>

#include "app/forms.h"
#include "app/menu.h"
#include "app/startup.h"
#include "state/shared_state.h"
#include "toolkit/program.h"

namespace {

// Once the splash has handed over to the menu: a learner, then the close box.
void leaveAfterALogin() {
  if (!lx::forms::menuLoaded() || !lx::forms::menu().isVisible()) {
    QTimer::singleShot(100, leaveAfterALogin);
    return;
  }
  lx::G.UserName = "Anna";
  lx::G.CheckImmediately = -1;
  lx::forms::menu().close();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  const int status = lx::RunProgram(argc, argv, leaveAfterALogin);
  const int alive = lx::tk::LiveQtObjects();
  std::printf("status %d, alive after the application: %d\n", status, alive);
  return alive ? 3 : status;
}
