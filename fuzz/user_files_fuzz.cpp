// Feeds arbitrary bytes to the readers of the users folder's files and the
// settings file; the first byte picks the reader: a learner's file at the
// login, the teacher's file, the settings file, or the records alone.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "state/settings.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"

namespace {

struct Folder {
  Folder() {
    lx::tk::services().setDialogs(&dialogs);
    lx::tk::services().setSound(&sound);
    lx::SetUpPaths(dir.path(), dir.path());
  }
  QTemporaryDir dir;
  lx::tk::ScriptedDialogs dialogs;
  lx::tk::RecordingSound sound;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  if (size == 0) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  lx::G = lx::Shared{};
  lx::G.TextSize = 14;
  lx::G.CheckImmediately = -1;
  lx::SetUpPaths(folder.dir.path(), folder.dir.path());
  switch (data[0] % 4) {
    case 0:
      lx::G.FileName = lx::G.UsersPath + "Fuzz.txt";
      lx::tk::WriteWholeFile(lx::G.FileName, bytes);
      lx::LoadUser("password");
      break;
    case 1:
      lx::tk::WriteWholeFile(lx::G.UsersPath + "Teacher.txt", bytes);
      lx::ReadTeacherPassword();
      break;
    case 2:
      lx::G.FileName = lx::G.WinPath + "winlx.dat";
      lx::tk::WriteWholeFile(lx::G.FileName, bytes);
      lx::LoadSettings();
      break;
    default: lx::ReadUserRecords(bytes, lx::G); break;
  }
  folder.dialogs.messages.clear();
  folder.sound.played.clear();
  // What the rest of the program relies on after any read.
  if (!lx::IsTextSize(lx::G.TextSize) || (lx::G.CheckImmediately != 0 && lx::G.CheckImmediately != -1))
    __builtin_trap();
  for (int t = 0; t <= 200; ++t)
    if (lx::G.RecordBest[t] < 0 || lx::G.RecordBest[t] > 20 || lx::G.RecordMax[t] < 0 || lx::G.RecordMax[t] > 20)
      __builtin_trap();
  return 0;
}
