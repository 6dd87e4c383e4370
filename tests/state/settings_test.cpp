#include "state/settings.h"

#include <QDir>
#include <QFile>

#include "state/shared_state.h"
#include "test_support.h"

namespace lx {
namespace {

class SettingsTest : public test::AppTest {};

TEST_F(SettingsTest, NumberLineForm) {
  EXPECT_EQ(NumberLine(14), QByteArray(" 14 \r\n"));
  EXPECT_EQ(NumberLine(-1), QByteArray("-1 \r\n"));
  EXPECT_EQ(NumberLine(0), QByteArray(" 0 \r\n"));
}

TEST_F(SettingsTest, PathsGetOneTrailingSlash) {
  SetUpPaths("/", "/opt/win/");
  EXPECT_EQ(G.AppPath, "/");
  EXPECT_EQ(G.WinPath, "/opt/win/");
  EXPECT_EQ(G.ExercisesPath, "/Exercises/");
  EXPECT_EQ(G.UsersPath, "/Users/");
  SetUpPaths("/opt/lexavo", "/opt/win");
  EXPECT_EQ(G.AppPath, "/opt/lexavo/");
  EXPECT_EQ(G.SoundPath, "/opt/lexavo/Sound/");
  EXPECT_EQ(G.AnimationsPath, "/opt/lexavo/Animations/");
  EXPECT_EQ(G.ImagesPath, "/opt/lexavo/Images/");
  EXPECT_EQ(G.WinPath, "/opt/win/");
}

struct LoadCase {
  const char* name;
  QByteArray file;
  bool loads;
  int check;
  int size;
};

TEST_F(SettingsTest, LoadTakesTheLastTwoValues) {
  const LoadCase cases[] = {
      {"two lines", " 0 \r\n 16 \r\n", true, 0, 16},
      {"five lines: fourth and fifth", " 12 \r\n 0 \r\n 14 \r\n 0 \r\n 17 \r\n", true, 0, 17},
      {"LF only and blank lines", "-1\n\n 12\n\n", true, -1, 12},
      {"one line", " 0 \r\n", false, -1, 14},
      {"empty", "", false, -1, 14},
      {"size out of range keeps 14", " 0 \r\n 99 \r\n", true, 0, 14},
  };
  makeProgramFolder();
  for (const auto& c : cases) {
    G.CheckImmediately = -1;
    G.TextSize = 14;
    G.FileName = path("win/winlx.dat");
    writeFile(G.FileName, c.file);
    EXPECT_EQ(LoadSettings(), c.loads) << c.name;
    EXPECT_EQ(G.CheckImmediately, c.check) << c.name;
    EXPECT_EQ(G.TextSize, c.size) << c.name;
  }
}

TEST_F(SettingsTest, StartWritesDefaultsWhenTheFileIsShort) {
  makeProgramFolder();
  writeFile(path("win/winlx.dat"), " 0 \r\n");
  StartProgram(path("app"), path("win"));
  EXPECT_EQ(G.CheckImmediately, -1);
  EXPECT_EQ(G.TextSize, 14);
  EXPECT_EQ(readFile(path("win/winlx.dat")), QByteArray("-1 \r\n 14 \r\n"));
  EXPECT_EQ(G.ExerciseNumber, -1);
  EXPECT_EQ(G.UserName, "");
}

TEST_F(SettingsTest, StartKeepsAValidFile) {
  makeProgramFolder();
  writeFile(path("win/winlx.dat"), " 0 \r\n 16 \r\n");
  StartProgram(path("app"), path("win"));
  EXPECT_EQ(G.CheckImmediately, 0);
  EXPECT_EQ(G.TextSize, 16);
}

TEST_F(SettingsTest, UnwritableSettingsAreOnlyPassedOver) {
  makeProgramFolder();
  // A folder where the file should be: neither readable as settings nor writable.
  QDir().mkpath(path("win/winlx.dat"));
  StartProgram(path("app"), path("win"));
  EXPECT_EQ(G.TextSize, 14);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The users folder falls back to the Windows folder, then to none. Plain
// files stand where folders should be, so the probe fails even for root.
TEST_F(SettingsTest, ProbeFallsBackToTheWindowsFolderThenToNone) {
  makeProgramFolder();
  StartProgram(path("app"), path("win"));
  EXPECT_EQ(G.UsersPath, path("app/Users/"));
  EXPECT_EQ(G.UsersPathUnset, 0);
  EXPECT_EQ(readFile(path("app/Users/Private.txt")), QByteArray("-1 \r\n"));

  QDir(path("app/Users")).removeRecursively();
  writeFile(path("app/Users"), "not a folder");
  StartProgram(path("app"), path("win"));
  EXPECT_EQ(G.UsersPath, path("win/"));
  EXPECT_EQ(G.UsersPathUnset, 0);
  EXPECT_EQ(G.UsersPathBrowsed, 0);
  EXPECT_TRUE(QFile::exists(path("win/Private.txt")));

  writeFile(path("plainfile"), "x");
  StartProgram(path("app"), path("plainfile"));
  EXPECT_EQ(G.UsersPath, "");
  EXPECT_EQ(G.UsersPathUnset, -1);
  EXPECT_EQ(G.UsersPathBrowsed, -1);
}

}  // namespace
}  // namespace lx
