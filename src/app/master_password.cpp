// Sets the installation's master password: reads it from the terminal (or
// from standard input) and writes its hash into the program folder. An empty
// password removes the setting.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

#include "state/passwords.h"
#include "state/user_file.h"
#include "toolkit/files.h"

namespace {

std::string readHidden(const char* prompt) {
  const bool terminal = isatty(STDIN_FILENO);
  termios saved{};
  if (terminal) {
    std::fputs(prompt, stderr);
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fputs("\n", stderr);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(lx::kMasterPasswordFile);
  const std::string first = readHidden("New master password (empty to remove it): ");
  if (isatty(STDIN_FILENO) && readHidden("The same again: ") != first) {
    std::fputs("The two passwords differ; nothing was changed.\n", stderr);
    return 1;
  }
  if (first.empty()) {
    if (QFile::exists(file) && !QFile::remove(file)) {
      std::fprintf(stderr, "Cannot remove %s\n", qPrintable(QDir::toNativeSeparators(file)));
      return 1;
    }
    std::fputs("No master password is set now.\n", stderr);
    return 0;
  }
  const QString hash = lx::HashPassword(QString::fromStdString(first));
  if (hash.isEmpty() || !lx::tk::WriteWholeFile(file, hash.toLatin1() + "\r\n")) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(QDir::toNativeSeparators(file)));
    return 1;
  }
  std::fprintf(stderr, "The master password is set in %s\n", qPrintable(QDir::toNativeSeparators(file)));
  return 0;
}
