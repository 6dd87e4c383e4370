#include <gtest/gtest.h>

#include <QApplication>

#include "app/forms.h"
#include "test_support.h"

// The leak checker's scan of dynamic thread-local storage can crash at exit
// once image plugins with their own TLS are loaded (a fault of the checker,
// not of the program); without that scan a block held only there would show
// as a leak, never hide one.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0:print_suppressions=0:suppressions=" LEXAVO_LSAN_SUPPRESSIONS;
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexavo");
  lx::forms::InstallTopWindows();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new lx::test::Environment);
  return RUN_ALL_TESTS();
}
