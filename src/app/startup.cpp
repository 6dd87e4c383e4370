#include "app/startup.h"

#include <QApplication>
#include <QTimer>

#include "app/forms.h"
#include "app/startup_form.h"
#include "state/settings.h"
#include "toolkit/program.h"

namespace lx {

void Main(const QString& appFolder, const QString& winFolder) {
  forms::InstallTopWindows();
  StartProgram(appFolder, winFolder);
  StartUp& s = forms::startUp();
  s.Timer1.setEnabled(true);
  s.ShowModeless();
}

void EndOfProgram() {
  forms::unloadAll();
  tk::ReleaseAll();
}

int RunProgram(int& argc, char** argv, const std::function<void()>& started) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexavo");
  QApplication::setQuitOnLastWindowClosed(false);
  Main(QCoreApplication::applicationDirPath(), WindowsFolder());
  if (started) QTimer::singleShot(0, &app, started);
  const int status = QApplication::exec();
  EndOfProgram();
  return status;
}

}  // namespace lx
