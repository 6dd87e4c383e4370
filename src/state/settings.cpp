#include "state/settings.h"

#include <QDir>
#include <QStandardPaths>
#include <vector>

#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/files.h"

namespace {
// Two numbers, with room for any blanks and old lines around them.
constexpr qint64 kMaxSettingsBytes = 64 << 10;
}  // namespace

namespace lx {

QString WithSlash(QString p) {
  if (!p.endsWith('/')) p += '/';
  return p;
}

bool IsTextSize(int v) { return v == 12 || v == 14 || v == 16 || v == 17; }

QString WindowsFolder() {
  QString p = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (p.isEmpty()) p = QDir::homePath() + "/.config/Lexavo";
  QDir().mkpath(p);
  return p;
}

void SetUpPaths(const QString& appFolder, const QString& winFolder) {
  G.AppPath = WithSlash(appFolder);
  G.WinPath = WithSlash(winFolder);
  G.ExercisesPath = G.AppPath + "Exercises/";
  G.SoundPath = G.AppPath + "Sound/";
  G.AnimationsPath = G.AppPath + "Animations/";
  G.ImagesPath = G.AppPath + "Images/";
  G.UsersPath = G.AppPath + "Users/";
}

QString NumberText(int value) { return (value < 0 ? QString::number(value) : " " + QString::number(value)) + " "; }

QByteArray NumberLine(int value) { return NumberText(value).toLatin1() + "\r\n"; }

bool LoadSettings() {
  const tk::FileBytes file = tk::ReadWholeFile(G.FileName, kMaxSettingsBytes, tk::Links::Refuse);
  if (!file.ok()) return false;
  const QByteArray& all = file.bytes;
  std::vector<int> values;
  for (QByteArray line : all.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    bool ok = false;
    const int v = line.toInt(&ok);
    if (ok) values.push_back(v);
  }
  if (values.size() < 2) return false;
  const int check = values[values.size() - 2];
  const int size = values.back();
  // The rest of the program relies on these two ranges.
  G.CheckImmediately = check == 0 ? 0 : -1;
  if (IsTextSize(size)) G.TextSize = static_cast<i16>(size);
  return true;
}

bool SaveSettings() { return tk::WriteWholeFile(G.FileName, NumberLine(G.CheckImmediately) + NumberLine(G.TextSize)); }

bool WriteUsersProbe(const QString& folder) {
  if (folder.isEmpty()) return false;
  return tk::WriteWholeFile(folder + "Private.txt", NumberLine(-1));
}

void ProbeUsersFolder() {
  G.FileName = G.UsersPath + "Private.txt";
  if (!WriteUsersProbe(G.UsersPath)) {
    G.UsersPath = G.WinPath;
    G.FileName = G.UsersPath + "Private.txt";
    if (!WriteUsersProbe(G.UsersPath)) {
      G.UsersPath = "";
      G.UsersPathUnset = -1;
      G.UsersPathBrowsed = -1;
      return;
    }
  }
  G.UsersPathUnset = 0;
  G.UsersPathBrowsed = 0;
}

void StartProgram(const QString& appFolder, const QString& winFolder) {
  SetUpPaths(appFolder, winFolder);
  G.ExerciseNumber = -1;
  G.UserName = "";
  G.TextSize = 14;
  G.CheckImmediately = -1;
  G.SettingsFileName = "winlx.dat";
  G.FileName = G.WinPath + G.SettingsFileName;
  if (!LoadSettings()) {
    G.CheckImmediately = -1;
    G.TextSize = 14;
    SaveSettings();  // a failed write is passed over
  }
  ProbeUsersFolder();
  ReadTeacherPassword();
  ReadMasterPassword();
}

}  // namespace lx
