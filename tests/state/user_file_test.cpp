#include "state/user_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/resource.h>
#include <csignal>
#include <memory>
#include <unistd.h>

#include "state/passwords.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/ansi.h"

namespace lx {
namespace {

// The lines of a user file after its password line, written out by hand.
QByteArray numbers(std::initializer_list<const char*> lines) {
  QByteArray out;
  for (const char* l : lines) out += QByteArray(l) + "\r\n";
  return out;
}

// `count` records of exercises never scored.
QByteArray unscored(int count) {
  QByteArray out;
  for (int i = 0; i < count; ++i) out += " 0 \r\n";
  return out;
}

class UserFileTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
  }
  // A file as a learner's program would have written it.
  void writeUser(const QString& name, const QByteArray& middle, const QByteArray& rest) {
    writeFile(G.UsersPath + name + ".txt", "abcdefghijkl" + middle + "mnopqrstuvwx\r\n" + rest);
  }
  void login(const QString& name, const QString& typed) {
    G.FileName = G.UsersPath + name + ".txt";
    LoadUser(typed);
  }
  static QByteArray hashOf(const QString& password) { return HashPassword(password).toLatin1(); }
};

TEST_F(UserFileTest, LayoutMatchesFilesWrittenByHand) {
  const QByteArray line = "abcdefghijkl$argon2id$v=19$m=1,t=1,p=1$x$ymnopqrstuvwx";
  Shared s;
  s.CheckImmediately = -1;
  s.TextSize = 14;
  EXPECT_EQ(UserFileBytes(s, line), line + "\r\n" + numbers({"-1 ", " 14 "}) + unscored(201))
      << "a learner with no work";
  EXPECT_EQ(UserFileBytes(s, line).count("\r\n"), 204);

  // Full marks take four lines; a record below them lists its wrong questions.
  s.CheckImmediately = 0;
  s.TextSize = 17;
  s.Attempted[0] = -1;
  s.RecordBest[0] = 10;
  s.RecordMax[0] = 10;
  s.FullMarksUnseen[0] = -1;
  s.Attempted[2] = -1;
  s.RecordBest[2] = 7;
  s.RecordMax[2] = 10;
  s.WrongQuestions[3][2] = s.WrongQuestions[4][2] = s.WrongQuestions[9][2] = -1;
  s.Attempted[200] = -1;
  s.RecordBest[200] = 5;
  s.RecordMax[200] = 5;
  EXPECT_EQ(UserFileBytes(s, line), line + "\r\n" +
                                        numbers({" 0 ", " 17 ", "-1 ", " 10 ", " 10 ", "-1 ", " 0 ", "-1 ", " 7 ",
                                                 " 10 ", " 3 ", " 4 ", " 9 "}) +
                                        unscored(197) + numbers({"-1 ", " 5 ", " 5 ", " 0 "}));
}

TEST_F(UserFileTest, WrongQuestionListAlwaysHoldsMaxLessBestNumbers) {
  struct Case {
    const char* name;
    int best, max;
    std::vector<int> flagged;
    std::vector<const char*> list;
  } cases[] = {
      {"as many flags as wrong answers", 17, 20, {2, 11, 20}, {" 2 ", " 11 ", " 20 "}},
      {"fewer flags (a later, better attempt) are padded", 7, 10, {5}, {" 5 ", " 0 ", " 0 "}},
      {"more flags (a worse last attempt) are cut", 8, 10, {1, 2, 3, 4}, {" 1 ", " 2 "}},
      {"flags past the question count are not listed", 9, 10, {4, 15}, {" 4 "}},
      {"a best above the count lists nothing", 12, 10, {1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared s;
    s.Attempted[5] = -1;
    s.RecordBest[5] = static_cast<i16>(c.best);
    s.RecordMax[5] = static_cast<i16>(c.max);
    for (int q : c.flagged) s.WrongQuestions[q][5] = -1;
    s.Attempted[6] = -1;  // the next record must stand where the reader looks
    s.RecordBest[6] = s.RecordMax[6] = 3;
    QByteArray expected = "L\r\n" + numbers({"-1 ", " 14 "}) + unscored(5);
    expected += NumberLine(-1) + NumberLine(c.best) + NumberLine(c.max);
    for (const char* l : c.list) expected += QByteArray(l) + "\r\n";
    expected += numbers({"-1 ", " 3 ", " 3 ", " 0 "}) + unscored(194);
    const QByteArray bytes = UserFileBytes(s, "L");
    EXPECT_EQ(bytes, expected);

    Shared back;
    ReadUserRecords(bytes.mid(3), back);
    EXPECT_EQ(back.RecordBest[6], 3) << "the next exercise's record is read in step";
    EXPECT_EQ(back.Attempted[200], 0);
  }
}

TEST_F(UserFileTest, SaveAndLoadGoRoundTrip) {
  G.UserName = "Ann Lee";
  G.UserPassword = HashPassword("pa,ss\"word");
  G.CheckImmediately = 0;
  G.TextSize = 16;
  G.Attempted[3] = -1;
  G.RecordBest[3] = 4;
  G.RecordMax[3] = 6;
  G.WrongQuestions[2][3] = G.WrongQuestions[5][3] = -1;
  G.Attempted[190] = -1;
  G.RecordBest[190] = G.RecordMax[190] = 20;
  G.FullMarksUnseen[190] = -1;
  SaveUserFile();
  EXPECT_EQ(G.UserFileError, 0);
  EXPECT_EQ(G.FileName, G.UsersPath + "Ann Lee.txt");
  const QByteArray file = readFile(G.FileName);
  EXPECT_FALSE(file.contains("pa,ss")) << "never the typed password";
  EXPECT_EQ(file.count("\r\n"), 204 + 4 + 3);
  const QByteArray line = file.left(file.indexOf("\r\n"));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    EXPECT_TRUE(line[i] >= 'a' && line[i] <= 'z');
    EXPECT_TRUE(line[line.size() - 1 - i] >= 'a' && line[line.size() - 1 - i] <= 'z');
  }
  EXPECT_EQ(line.mid(12, line.size() - 24), G.UserPassword.toLatin1());

  const Shared saved = G;
  resetShared();
  makeProgramFolder();
  login("Ann Lee", "pa,ss\"word");
  ASSERT_EQ(G.Cancelled, 0);
  EXPECT_EQ(G.UserPassword, saved.UserPassword);
  EXPECT_EQ(G.CheckImmediately, 0);
  EXPECT_EQ(G.TextSize, 16);
  EXPECT_EQ(G.Attempted, saved.Attempted);
  EXPECT_EQ(G.RecordBest, saved.RecordBest);
  EXPECT_EQ(G.RecordMax, saved.RecordMax);
  EXPECT_EQ(G.FullMarksUnseen, saved.FullMarksUnseen);
  for (int q = 0; q <= 20; ++q)
    for (int t = 0; t <= 220; ++t) EXPECT_EQ(G.WrongQuestions[q][t], saved.WrongQuestions[q][t]) << q << " " << t;
}

TEST_F(UserFileTest, ANewPasswordIsHashedWhenSaved) {
  G.UserName = "Teacher";
  G.UserPassword = G.TeacherPassword = "new chalk";
  SaveUserFile();
  EXPECT_FALSE(readFile(G.UsersPath + "Teacher.txt").contains("new chalk"));
  EXPECT_TRUE(PasswordMatches(G.UserPassword, "new chalk"));
  EXPECT_EQ(G.TeacherPassword, G.UserPassword);
}

TEST_F(UserFileTest, NobodyLoggedInWritesNothing) {
  G.UserFileError = 5;
  SaveUserFile();
  EXPECT_EQ(G.UserFileError, 5);
  EXPECT_TRUE(QDir(G.UsersPath).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(UserFileTest, PartialReadKeepsWhatWasReadAndTheRestAsBefore) {
  struct Case {
    const char* name;
    QByteArray rest;
    int check, size;
    int attempted0, best0, attempted1;
  } cases[] = {
      {"cut after the password line", "", -1, 12, 0, 0, 0},
      {"cut after the check mode", numbers({" 0 "}), 0, 12, 0, 0, 0},
      {"a value that is no number", numbers({" 0 ", " 16 ", "-1 ", "x"}), 0, 16, -1, 0, 0},
      {"a best score above 20", numbers({" 0 ", " 16 ", "-1 ", " 21 ", " 21 ", " 0 "}), 0, 16, -1, 0, 0},
      {"a question count below 0", numbers({" 0 ", " 16 ", "-1 ", " 3 ", "-2 ", " 0 "}), 0, 16, -1, 3, 0},
      {"a question number past 20", numbers({" 0 ", " 16 ", "-1 ", " 3 ", " 5 ", " 2 ", " 21 ", "-1 "}), 0, 16,
       -1, 3, 0},
      {"a size without a layout is passed over", numbers({" 0 ", " 15 ", "-1 ", " 2 ", " 2 ", " 0 ", "-1 "}), 0,
       12, -1, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.CheckImmediately = -1;
    G.TextSize = 12;
    G.Attempted.fill(-1);  // a previous learner's records
    G.RecordBest.fill(9);
    writeUser("Bo", ScramblePassword("pw"), c.rest);
    login("Bo", "pw");
    ASSERT_EQ(G.Cancelled, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(G.CheckImmediately, c.check);
    EXPECT_EQ(G.TextSize, c.size);
    EXPECT_EQ(G.Attempted[0], c.attempted0);
    EXPECT_EQ(G.RecordBest[0], c.best0);
    EXPECT_EQ(G.Attempted[1], c.attempted1);
    EXPECT_EQ(G.Attempted[150], 0) << "nothing of the previous learner";
    EXPECT_EQ(G.RecordBest[220], 0);
    for (int q = 0; q <= 20; ++q) EXPECT_EQ(G.WrongQuestions[q][1], 0);
  }
}

TEST_F(UserFileTest, ThePasswordsAndTheirCheckMode) {
  G.TeacherPassword = HashPassword("chalk");
  G.MasterPassword = HashPassword("keys");
  const QByteArray rest = numbers({"-1 ", " 16 "}) + unscored(201);
  writeUser("Cy", hashOf("own"), rest);
  struct Case {
    const char* typed;
    bool accepted;
    int check;
  } cases[] = {{"own", true, -1}, {"chalk", true, 0}, {"keys", true, -1}, {"Own", false, 5}, {"own ", false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    G.CheckImmediately = 5;
    G.TextSize = 12;
    G.UserPassword = "";
    dialogs.messages.clear();
    sound.played.clear();
    login("Cy", c.typed);
    EXPECT_EQ(G.Cancelled, c.accepted ? 0 : -1);
    EXPECT_EQ(G.CheckImmediately, c.check);
    if (c.accepted) {
      EXPECT_TRUE(PasswordMatches(G.UserPassword, "own")) << "the learner's own, whoever opened it";
      EXPECT_EQ(G.TextSize, 16);
    } else {
      EXPECT_EQ(dialogs.messages, QStringList{"Incorrect password"});
      EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"});
      EXPECT_EQ(G.TextSize, 12) << "nothing past the first line is read";
      EXPECT_EQ(G.UserPassword, "");
    }
  }
}

TEST_F(UserFileTest, WithoutTeacherOrMasterOnlyTheOwnPasswordOpens) {
  writeFile(G.AppPath + kMasterPasswordFile, "keys\r\n");  // never a password in the clear
  ReadTeacherPassword();
  ReadMasterPassword();
  EXPECT_EQ(G.TeacherPassword, "");
  EXPECT_EQ(G.MasterPassword, "");
  writeUser("Di", hashOf("own"), "");
  for (const char* typed : {"keys", ""}) {
    login("Di", typed);
    EXPECT_EQ(G.Cancelled, -1) << typed;
  }
  login("Di", "own");
  EXPECT_EQ(G.Cancelled, 0);
}

TEST_F(UserFileTest, TeacherAndMasterPasswordsAreReadFromTheirFiles) {
  writeUser("Teacher", hashOf("chalk"), numbers({" 0 ", " 14 "}));
  writeFile(G.AppPath + kMasterPasswordFile, hashOf("keys") + "\r\n");
  ReadTeacherPassword();
  ReadMasterPassword();
  EXPECT_TRUE(PasswordMatches(G.TeacherPassword, "chalk"));
  EXPECT_TRUE(PasswordMatches(G.MasterPassword, "keys"));

  // An old scrambled teacher's file is read back, and kept as a hash.
  writeUser("Teacher", ScramblePassword("old chalk"), "");
  ReadTeacherPassword();
  EXPECT_TRUE(IsPasswordHash(G.TeacherPassword));
  EXPECT_TRUE(PasswordMatches(G.TeacherPassword, "old chalk"));

  // A first line too short to hold a password holds none.
  writeFile(G.UsersPath + "Teacher.txt", "abcdefghijklmnopqrstuvw\r\n");
  ReadTeacherPassword();
  EXPECT_EQ(G.TeacherPassword, "");
}

TEST_F(UserFileTest, OldScrambledFileIsAcceptedAndUpgradedAtTheNextSave) {
  // A comma, a quote and a letter of the code page in the password.
  const QString typed = QString::fromUtf8("a,b\"c\u00e9");
  const QByteArray scrambled = ScramblePassword(tk::toAnsi(typed));
  EXPECT_EQ(scrambled, QByteArray("b+c!d\xE8", 6));
  writeUser("Ed", scrambled, numbers({" 0 ", " 14 ", "-1 ", " 1 ", " 2 ", " 2 "}) + unscored(200));
  login("Ed", "a,b\"d");
  EXPECT_EQ(G.Cancelled, -1);
  login("Ed", typed);
  ASSERT_EQ(G.Cancelled, 0);
  EXPECT_TRUE(IsPasswordHash(G.UserPassword));
  EXPECT_EQ(G.WrongQuestions[2][0], -1);

  G.UserName = "Ed";
  SaveUserFile();
  const QByteArray file = readFile(G.UsersPath + "Ed.txt");
  EXPECT_FALSE(file.contains(scrambled));
  EXPECT_TRUE(file.contains(G.UserPassword.toLatin1()));
  login("Ed", typed);
  EXPECT_EQ(G.Cancelled, 0) << "the upgraded file opens with the same password";
}

TEST_F(UserFileTest, MissingFilesNameTheirFolder) {
  for (int browsed : {0, -1}) {
    dialogs.messages.clear();
    G.UsersPathBrowsed = static_cast<i16>(browsed);
    login("Nobody", "x");
    EXPECT_EQ(G.Cancelled, -1);
    EXPECT_EQ(dialogs.messages,
              QStringList{browsed ? "User not found at this location" : "User doesn't exist"});
  }
  // A folder or a pipe by the user's name is no user file, and never blocks.
  QDir().mkpath(G.UsersPath + "Dir.txt");
  ASSERT_EQ(mkfifo(QFile::encodeName(G.UsersPath + "Pipe.txt").constData(), 0600), 0);
  for (const char* name : {"Dir", "Pipe"}) {
    G.Cancelled = 0;
    login(name, "x");
    EXPECT_EQ(G.Cancelled, -1) << name;
  }
}

TEST_F(UserFileTest, NamesThatAreNoFileNamesAreNeverWritten) {
  for (const QString& name : {QString("../Eve"), QString("a/b"), QString("a\\b"), QString("."), QString(".."),
                              QString("tab\there"), QString("nul") + QChar(0) + "x"}) {
    SCOPED_TRACE(name.toStdString());
    dialogs.messages.clear();
    G.UserName = name;
    SaveUserFile();
    EXPECT_EQ(G.UserFileError, -1);
    EXPECT_EQ(dialogs.messages, QStringList{"Can't write to this location"});
  }
  EXPECT_TRUE(QDir(G.UsersPath).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(G.AppPath + "Eve.txt"));
}

TEST_F(UserFileTest, ATypedPasswordThatCannotBeHashedIsNeverWritten) {
  G.UserName = "Hal";
  G.UserPassword = "typed";
  SetPasswordHashingFails(true);
  SaveUserFile();
  SetPasswordHashingFails(false);
  EXPECT_EQ(G.UserFileError, -1);
  EXPECT_EQ(dialogs.messages, QStringList{"Can't write to this location"});
  EXPECT_FALSE(QFileInfo::exists(G.UsersPath + "Hal.txt"));
}

// Saves under a file-size limit, as a full disk does mid-write.
TEST_F(UserFileTest, AFailedSaveKeepsTheOldFileWhole) {
  G.UserName = "Flo";
  G.UserPassword = HashPassword("pw");
  SaveUserFile();
  const QByteArray before = readFile(G.UsersPath + "Flo.txt");
  ASSERT_FALSE(before.isEmpty());
  G.Attempted[1] = -1;
  G.RecordBest[1] = G.RecordMax[1] = 3;

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveUserFile();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(G.UserFileError, -1);
  EXPECT_EQ(dialogs.messages, QStringList{"Can't write to this location"});
  EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"});
  EXPECT_EQ(readFile(G.UsersPath + "Flo.txt"), before);
  EXPECT_EQ(QDir(G.UsersPath).entryList(QDir::Files), QStringList{"Flo.txt"}) << "no temporary file left";
}

// Runs `save` as an ordinary user, so that permissions hold also when the
// tests run as root (whose group still owns the files: group and others get
// the same rights below).
void asOrdinaryUser(const std::function<void()>& save) {
  const uid_t uid = geteuid();
  if (uid == 0) {
    ASSERT_EQ(seteuid(65534), 0);
  }
  save();
  if (uid == 0) {
    ASSERT_EQ(seteuid(0), 0);
  }
}

constexpr auto kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                 QFile::ReadOther | QFile::ExeOther;
constexpr auto kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto kWritableFile = kReadOnlyFile | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

TEST_F(UserFileTest, AReadOnlyFolderKeepsTheFileOrWritesItInPlace) {
  G.UserName = "Gus";
  G.UserPassword = HashPassword("pw");
  SaveUserFile();
  const QString file = G.UsersPath + "Gus.txt";
  const QByteArray before = readFile(file);
  for (const QString& d : {dir_->path(), G.AppPath}) QFile::setPermissions(d, kReadOnlyFolder | QFile::WriteOwner);
  ASSERT_TRUE(QFile::setPermissions(G.UsersPath, kReadOnlyFolder));
  G.TextSize = 17;

  // The file read-only too: nothing can be written, and the old file stays.
  QFile::setPermissions(file, kReadOnlyFile);
  asOrdinaryUser([] { SaveUserFile(); });
  EXPECT_EQ(G.UserFileError, -1);
  EXPECT_EQ(readFile(file), before);

  // The file writable: it is written in place.
  QFile::setPermissions(file, kWritableFile);
  asOrdinaryUser([] { SaveUserFile(); });
  EXPECT_EQ(G.UserFileError, 0);
  EXPECT_TRUE(readFile(file).contains("\r\n 17 \r\n"));
  EXPECT_EQ(QDir(G.UsersPath).entryList(QDir::Files), QStringList{"Gus.txt"});

  // The settings file is saved the same way.
  G.FileName = G.UsersPath + "winlx.dat";
  QFile::setPermissions(G.UsersPath, kReadOnlyFolder | QFile::WriteOwner);
  writeFile(G.FileName, "-1 \r\n 14 \r\n");
  QFile::setPermissions(G.FileName, kWritableFile);
  QFile::setPermissions(G.UsersPath, kReadOnlyFolder);
  bool saved = false;
  asOrdinaryUser([&] { saved = SaveSettings(); });
  EXPECT_TRUE(saved);
  EXPECT_EQ(readFile(G.FileName), "-1 \r\n 17 \r\n");
  QFile::setPermissions(G.UsersPath, kReadOnlyFolder | QFile::WriteOwner);
}

TEST_F(UserFileTest, LearnersOneAfterAnotherSeeOnlyTheirOwnRecords) {
  writeUser("Hal", hashOf("h"), numbers({"-1 ", " 14 ", "-1 ", " 5 ", " 5 ", "-1 "}) + unscored(200));
  writeUser("Ivy", hashOf("i"), numbers({"-1 ", " 14 ", " 0 ", "-1 ", " 1 ", " 3 ", " 1 ", " 2 "}) + unscored(199));
  login("Hal", "h");
  ASSERT_EQ(G.Cancelled, 0);
  EXPECT_EQ(G.FullMarksUnseen[0], -1);
  login("Ivy", "i");
  ASSERT_EQ(G.Cancelled, 0);
  EXPECT_EQ(G.Attempted[0], 0);
  EXPECT_EQ(G.RecordBest[0], 0);
  EXPECT_EQ(G.FullMarksUnseen[0], 0);
  EXPECT_EQ(G.RecordBest[1], 1);
  EXPECT_EQ(G.WrongQuestions[1][1], -1);
  EXPECT_EQ(G.WrongQuestions[2][1], -1);
}

// A class's shared users folder may hold links that a learner planted:
// each is refused as a damaged file, and no save ever writes through one.
TEST_F(UserFileTest, LinksInTheUsersFolderAreNeitherReadNorWrittenThrough) {
  const QString outside = path("outside.txt");
  const QByteArray theirs = "abcdefghijkl" + hashOf("own") + "mnopqrstuvwx\r\n" + numbers({" 0 ", " 14 "});
  writeFile(outside, theirs);
  ASSERT_TRUE(QFile::link(outside, G.UsersPath + "Link.txt"));
  writeFile(G.UsersPath + "Teacher.txt", "");
  QFile::remove(G.UsersPath + "Teacher.txt");
  ASSERT_TRUE(QFile::link(outside, G.UsersPath + "Teacher.txt"));
  writeFile(G.AppPath + kMasterPasswordFile, hashOf("keys") + "\r\n");
  ReadMasterPassword();

  ReadTeacherPassword();
  EXPECT_EQ(G.TeacherPassword, "") << "a linked teacher's file holds no password";
  for (const char* typed : {"own", "keys"}) {
    dialogs.messages.clear();
    login("Link", typed);
    EXPECT_EQ(G.Cancelled, -1) << typed;
    EXPECT_EQ(dialogs.messages, QStringList{"User doesn't exist"}) << typed;
  }

  // A learner whose file became a link meanwhile: the save replaces the link.
  writeUser("Ann", hashOf("pw"), numbers({" 0 ", " 14 "}));
  login("Ann", "pw");
  ASSERT_EQ(G.Cancelled, 0);
  G.UserName = "Ann";
  QFile::remove(G.UsersPath + "Ann.txt");
  ASSERT_TRUE(QFile::link(outside, G.UsersPath + "Ann.txt"));
  SaveUserFile();
  EXPECT_EQ(G.UserFileError, 0);
  EXPECT_EQ(readFile(outside), theirs) << "the file the link led to is untouched";
  EXPECT_FALSE(QFileInfo(G.UsersPath + "Ann.txt").isSymLink());

  // The probe and the settings file are replaced, never written through.
  ASSERT_TRUE(QFile::link(outside, G.UsersPath + "Private.txt"));
  ProbeUsersFolder();
  EXPECT_EQ(G.UsersPath, path("app/Users/"));
  EXPECT_FALSE(QFileInfo(G.UsersPath + "Private.txt").isSymLink());
  G.FileName = G.WinPath + "winlx.dat";
  writeFile(path("settings.dat"), "-1 \r\n 17 \r\n");
  ASSERT_TRUE(QFile::link(path("settings.dat"), G.FileName));
  G.TextSize = 14;
  EXPECT_FALSE(LoadSettings());
  EXPECT_EQ(G.TextSize, 14);
  EXPECT_TRUE(SaveSettings());
  EXPECT_FALSE(QFileInfo(G.FileName).isSymLink());
  EXPECT_EQ(readFile(path("settings.dat")), "-1 \r\n 17 \r\n");
  EXPECT_EQ(readFile(outside), theirs);
}

// One learner logged in on two computers at once, both saving into one
// folder: neither save wipes what the other recorded, and the settings of the
// computer that saves win.
TEST_F(UserFileTest, TwoComputersSavingOneLearnerLoseNoAttempt) {
  writeUser("Ann", hashOf("pw"), numbers({"-1 ", " 14 "}));
  auto logIn = [&] {
    login("Ann", "pw");
    EXPECT_EQ(G.Cancelled, 0);
    G.UserName = "Ann";
    G.Attempts.fill(0);
    return std::make_unique<Shared>(G);
  };
  // A finished attempt of exercise t: `score` of `count`, the first ones right.
  auto attempt = [](Shared& s, int t, int count, int score) {
    s.Attempts[t] += 1;
    s.Attempted[t] = -1;
    s.RecordMax[t] = static_cast<i16>(count);
    if (score >= s.RecordBest[t] || s.Attempts[t] == 1) {
      s.RecordBest[t] = static_cast<i16>(score);
      for (int q = 1; q <= count; ++q) s.WrongQuestions[q][t] = q > score ? -1 : 0;
    }
    s.FullMarksUnseen[t] = score == count ? -1 : 0;
  };
  auto save = [](Shared& s) {
    G = s;
    SaveUserFile();
    EXPECT_EQ(G.UserFileError, 0);
    s = G;
  };
  std::unique_ptr<Shared> a = logIn();  // one classroom
  std::unique_ptr<Shared> b = logIn();  // the other

  attempt(*b, 3, 10, 10);  // full marks on B
  attempt(*b, 7, 10, 8);
  save(*b);
  attempt(*a, 5, 8, 6);  // A knows nothing of B's work
  attempt(*a, 7, 10, 5);
  a->TextSize = 16;
  save(*a);  // Options -> OK on A
  EXPECT_EQ(a->RecordBest[3], 10) << "A now holds B's work too";

  b->TextSize = 12;
  save(*b);
  for (const char* who : {"after both saves"}) {
    SCOPED_TRACE(who);
    login("Ann", "pw");
    ASSERT_EQ(G.Cancelled, 0);
    EXPECT_EQ(G.TextSize, 12) << "the settings of the last computer to save";
    EXPECT_EQ(G.Attempted[3], -1);
    EXPECT_EQ(G.RecordBest[3], 10);
    EXPECT_EQ(G.FullMarksUnseen[3], -1);
    EXPECT_EQ(G.Attempted[5], -1);
    EXPECT_EQ(G.RecordBest[5], 6);
    EXPECT_EQ(G.WrongQuestions[7][5], -1);
    EXPECT_EQ(G.RecordBest[7], 8) << "the better best stays, with its wrong questions";
    EXPECT_EQ(G.WrongQuestions[9][7], -1);
    EXPECT_EQ(G.WrongQuestions[6][7], 0);
  }
}

TEST_F(UserFileTest, MergingKeepsTheRecordOfTheCountPlayedInThisSession) {
  Shared ours, theirs;
  // Exercise 1: the file changed from 10 to 12 questions; we played 12 now.
  ours.Attempted[1] = theirs.Attempted[1] = -1;
  ours.Attempts[1] = 1;
  ours.RecordMax[1] = 12;
  ours.RecordBest[1] = 4;
  theirs.RecordMax[1] = 10;
  theirs.RecordBest[1] = 9;
  // Exercise 2: only they played it, against a new count.
  ours.Attempted[2] = theirs.Attempted[2] = -1;
  ours.RecordMax[2] = 10;
  ours.RecordBest[2] = 9;
  theirs.RecordMax[2] = 12;
  theirs.RecordBest[2] = 3;
  theirs.WrongQuestions[12][2] = -1;
  // Exercise 4: equal bests, full marks unseen on their side only.
  ours.Attempted[4] = theirs.Attempted[4] = -1;
  ours.RecordMax[4] = theirs.RecordMax[4] = ours.RecordBest[4] = theirs.RecordBest[4] = 8;
  theirs.FullMarksUnseen[4] = -1;
  MergeStoredRecords(ours, theirs);
  EXPECT_EQ(ours.RecordMax[1], 12);
  EXPECT_EQ(ours.RecordBest[1], 4);
  EXPECT_EQ(ours.RecordMax[2], 12);
  EXPECT_EQ(ours.RecordBest[2], 3);
  EXPECT_EQ(ours.WrongQuestions[12][2], -1);
  EXPECT_EQ(ours.FullMarksUnseen[4], -1);
}

}  // namespace
}  // namespace lx
