#include <QApplication>

#include "app/startup.h"
#include "state/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexavo");
  QApplication::setQuitOnLastWindowClosed(false);
  lx::Main(QCoreApplication::applicationDirPath(), lx::WindowsFolder());
  return QApplication::exec();
}
