#include <gtest/gtest.h>

#include <QApplication>

#include "app/forms.h"
#include "test_support.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexavo");
  lx::forms::InstallTopWindows();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new lx::test::Environment);
  return RUN_ALL_TESTS();
}
