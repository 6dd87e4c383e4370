// The login, new-user and user-box dialogs driven by real keys and clicks.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/get_name.h"
#include "app/menu.h"
#include "app/new_user_form.h"
#include "app/user_box.h"
#include "marked_animations.h"
#include "state/passwords.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "test_support.h"
#include "windows/goodbye.h"
#include "windows/message_form.h"
#include "windows/modal_script.h"

namespace lx {
namespace {

class LoginTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    G.UsersPathUnset = 0;
    menu().ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu()));
  }
  static Menu& menu() { return forms::menu(); }
  static GetName& login() { return forms::getName(); }
  static NewUserForm& newUser() { return forms::newUserForm(); }
  // `settings`: the check mode and the text size as the file holds them.
  void writeUser(const QString& folder, const QString& name, const QString& password,
                 const QByteArray& settings = "-1 \r\n 16 \r\n") {
    writeFile(folder + name + ".txt", "abcdefghijkl" + HashPassword(password).toLatin1() + "mnopqrstuvwx\r\n" + settings);
  }
  // Types the name and password into the login and presses Enter.
  static void typeLogin(const QString& name, const QString& password) {
    QTest::keyClicks(login().Text1, name);
    QTest::keyClick(login().Text1, Qt::Key_Return);
    QTest::keyClicks(login().Text2, password);
    QTest::keyClick(login().Text2, Qt::Key_Return);
  }
  void clickUser() { QTest::mouseClick(menu().Command3, Qt::LeftButton); }
};

TEST_F(LoginTest, NamesAreCapitalisedAndEnterMovesOnOrBeeps) {
  test::ModalScript script;
  GetName& g = login();
  script.then(g, [&] {
    EXPECT_TRUE(g.Text1->hasFocus());
    EXPECT_FALSE(g.Command1->isEnabled());
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_EQ(dialogs.beeps, 1) << "Enter in an empty name beeps";
    QTest::keyClicks(g.Text1, "ann lee");
    EXPECT_EQ(g.Text1->Text(), "Ann Lee");
    g.Text1->setSelStart(1);
    QTest::keyClicks(g.Text1, "x");
    EXPECT_EQ(g.Text1->Text(), "Axnn Lee") << "only the end of the whole text counts";
    g.Text1->setText("Ann ");
    g.Text1->setSelStart(0);
    QTest::keyClicks(g.Text1, "b");
    EXPECT_EQ(g.Text1->Text(), "BAnn ");
    EXPECT_FALSE(g.Command1->isEnabled());
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_TRUE(g.Text2->hasFocus());
    QTest::keyClick(g.Text2, Qt::Key_Return);
    EXPECT_EQ(dialogs.beeps, 2) << "Enter in an empty password beeps";
    QTest::keyClicks(g.Text2, "se cret");
    EXPECT_TRUE(g.Command1->isEnabled());
    EXPECT_EQ(g.Text2->Text(), "se cret") << "no capitals in the password";
    EXPECT_EQ(g.Text2->displayText(), "*******");
    g.Text1->setText("");
    EXPECT_FALSE(g.Command1->isEnabled());
    QTest::mouseClick(g.Command2, Qt::LeftButton);
  });
  clickUser();
  EXPECT_TRUE(script.done());
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(g.Text2->Text(), "") << "Cancel empties both boxes";
  EXPECT_EQ(G.UserName, "");
}

TEST_F(LoginTest, AcceptedLoginStartsAFreshSessionAndGreets) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  writeUser(G.UsersPath, "Ann", "pw");
  G.Attempts[4] = 2;
  G.BrowsedNames[1] = "Old";
  G.HasWorkToReport = -1;
  G.ReportPrinted = -1;
  G.WrongReaction = 2;
  menu().Command1->setEnabled(true);
  test::ModalScript script;
  script.then(login(), [&] {
    typeLogin("Ann", "wrong");
    EXPECT_EQ(dialogs.messages, QStringList{"Incorrect password"});
    EXPECT_TRUE(login().isVisible()) << "the dialog stays for another try";
    EXPECT_EQ(login().Text1->Text(), "Ann");
    login().Text2->setText("");
    QTest::keyClicks(login().Text2, "pw");
    QTest::mouseClick(login().Command1, Qt::LeftButton);
  });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "Ann");
  EXPECT_TRUE(PasswordMatches(G.UserPassword, "pw"));
  EXPECT_EQ(G.TextSize, 16);
  EXPECT_EQ(G.Attempts[4], 0);
  EXPECT_EQ(G.BrowsedNames[1], "");
  EXPECT_EQ(G.HasWorkToReport, 0);
  EXPECT_EQ(G.ReportPrinted, 0);
  EXPECT_EQ(G.WrongReaction, 0);
  EXPECT_FALSE(menu().Command1->isEnabled());
  EXPECT_EQ(menu().ChoicesHeading(15)->font().pointSizeF(), 15) << "the menu takes the learner's size";
  EXPECT_EQ(sound.played.back(), G.SoundPath + "Hello2.wav");
  EXPECT_TRUE(menu().TobbinBox->isVisible());
  EXPECT_EQ(marks.in(*menu().TobbinBox), "Hello2.gif");
  EXPECT_TRUE(menu().TimerTobbinStop.Enabled());
  EXPECT_EQ(login().Text1->Text(), "");
  EXPECT_EQ(login().Text2->Text(), "");
}

TEST_F(LoginTest, NamesThatArePathsNeverReachTheFiles) {
  writeFile(G.AppPath + "Eve.txt", "abcdefghijklmnopqrstuvwxyz\r\n");
  test::ModalScript script;
  script.then(login(), [&] {
    for (const char* name : {"../Eve", "..", "a\\b"}) {
      dialogs.messages.clear();
      login().Text1->setText(name);
      login().Text2->setText("x");
      QTest::mouseClick(login().Command1, Qt::LeftButton);
      EXPECT_EQ(dialogs.messages, QStringList{"User doesn't exist"}) << name;
    }
    QTest::mouseClick(login().Command2, Qt::LeftButton);
  });
  clickUser();
  EXPECT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "");
}

TEST_F(LoginTest, TheLoginNameIsTakenAsTyped) {
  writeUser(G.UsersPath, "Ann ", "pw");
  test::ModalScript script;
  script.then(login(), [&] {
    QTest::keyClicks(login().Text2, "pw");
    QTest::keyClick(login().Text2, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, QStringList{"User doesn't exist"}) << "no name looks up \".txt\"";
    QTest::keyClicks(login().Text1, "Ann");
    QTest::mouseClick(login().Command1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.size(), 2) << "the blank belongs to the name";
    QTest::keyClicks(login().Text1, " ");
    QTest::mouseClick(login().Command1, Qt::LeftButton);
  });
  clickUser();
  EXPECT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "Ann ");
}

TEST_F(LoginTest, WithoutAUsersFolderTheLoginBrowsesUntilItFindsTheUser) {
  const QString elsewhere = path("elsewhere/");
  const QString school = path("school/");
  QDir().mkpath(elsewhere);
  writeUser(school, "Bo", "pw");
  G.UsersPath = "";
  G.UsersPathUnset = -1;
  G.UsersPathBrowsed = -1;
  dialogs.folderAnswers = {path("elsewhere"), path("school")};
  test::ModalScript script;
  script.then(login(), [&] { typeLogin("Bo", "pw"); });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(dialogs.messages, (QStringList{"Select location of user data", "User not found at this location"}));
  EXPECT_EQ(dialogs.folderAsked.size(), 2);
  EXPECT_EQ(G.UserName, "Bo");
  EXPECT_EQ(G.UsersPath, school);
  EXPECT_EQ(G.UsersPathBrowsed, 0);
  EXPECT_EQ(G.UsersPathUnset, 0);

  // A cancelled browse closes the login with nobody logged in.
  G.UserName = "";
  G.UsersPath = "";
  dialogs.messages.clear();
  test::ModalScript again;
  again.then(login(), [&] { typeLogin("Bo", "pw"); });
  clickUser();
  EXPECT_TRUE(again.done());
  EXPECT_EQ(G.UserName, "");
  EXPECT_EQ(G.UsersPath, "");
  EXPECT_FALSE(login().isVisible());
}

TEST_F(LoginTest, NewUserIsCheckedSavedAndLoggedIn) {
  G.TextSize = 16;
  G.CheckImmediately = 0;
  G.UserFileError = -1;  // from an earlier save
  writeUser(G.UsersPath, "Ann", "pw");
  test::ModalScript script;
  NewUserForm& n = newUser();
  script.then(login(), [&] {
    EXPECT_EQ(login().Command1->font().pointSizeF(), 14) << "login buttons stop at 14";
    QTest::mouseClick(login().Command3, Qt::LeftButton);
  });
  script.then(n, [&] {
    EXPECT_EQ(n.Command1->font().pointSizeF(), 15);
    EXPECT_TRUE(n.Text1->hasFocus());
    QTest::keyClicks(n.Text1, "ann");
    QTest::keyClick(n.Text1, Qt::Key_Return);
    EXPECT_TRUE(n.Text2->hasFocus());
    QTest::keyClicks(n.Text2, "one");
    QTest::keyClick(n.Text2, Qt::Key_Return);
    EXPECT_FALSE(n.Command1->isEnabled());
    QTest::keyClicks(n.Text3, "two");
    EXPECT_TRUE(n.Command1->isEnabled());
    EXPECT_EQ(n.Text3->displayText(), "***");
    QTest::keyClick(n.Text3, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages.back(), "Passwords don't match");
    n.Text3->setText("one");
    QTest::mouseClick(n.Command1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "User name already in use");
    EXPECT_EQ(n.Text1->Text(), "");
    EXPECT_EQ(n.Text2->Text(), "one") << "the passwords stay";
    QTest::keyClicks(n.Text1, "  cy  dee ");
    QTest::mouseClick(n.Command1, Qt::LeftButton);
  });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "Cy  Dee");
  const QByteArray file = readFile(G.UsersPath + "Cy  Dee.txt");
  ASSERT_EQ(file.count("\r\n"), 204);
  EXPECT_FALSE(file.contains("one"));
  EXPECT_TRUE(file.startsWith(QByteArray()));
  EXPECT_TRUE(file.contains("\r\n 0 \r\n 16 \r\n")) << "the current settings";
  EXPECT_FALSE(menu().TobbinBox->isVisible()) << "no greeting when checking at the end";
  G.FileName = G.UsersPath + "Cy  Dee.txt";
  LoadUser("one");
  EXPECT_EQ(G.Cancelled, 0);
}

TEST_F(LoginTest, ANewUserWhosePasswordCannotBeHashedIsNotMade) {
  SetPasswordHashingFails(true);
  test::ModalScript script;
  NewUserForm& n = newUser();
  script.then(login(), [&] { QTest::mouseClick(login().Command3, Qt::LeftButton); });
  script.then(n, [&] {
    n.Text1->setText("Gus");
    n.Text2->setText("pw");
    n.Text3->setText("pw");
    QTest::mouseClick(n.Command1, Qt::LeftButton);
    EXPECT_TRUE(n.isVisible()) << "the form stays for another try";
    EXPECT_EQ(n.Text2->Text(), "pw");
    QTest::mouseClick(n.Command2, Qt::LeftButton);
  });
  clickUser();
  SetPasswordHashingFails(false);
  ASSERT_TRUE(script.done());
  EXPECT_EQ(dialogs.messages, QStringList{"The user could not be made"});
  EXPECT_EQ(sound.played.value(sound.played.size() - 1), G.SoundPath + "Mistake.wav");
  EXPECT_EQ(G.UserName, "");
  EXPECT_FALSE(QFileInfo::exists(G.UsersPath + "Gus.txt"));
}

TEST_F(LoginTest, NewUsersTeacherBlanksAndBadNames) {
  const QString users = G.UsersPath;
  struct Case {
    const char* name;
    const char* loggedIn;
    QStringList messages;
  } cases[] = {
      {"teacher", "Teacher", {}},
      {"   ", "", {}},
      {"a/b", "", {"Can't write to this location"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.UserName = "";
    dialogs.messages.clear();
    test::ModalScript script;
    NewUserForm& n = newUser();
    script.then(login(), [&] { QTest::mouseClick(login().Command3, Qt::LeftButton); });
    script.then(n, [&] {
      QTest::keyClicks(n.Text1, c.name);
      n.Text2->setText("chalk");
      n.Text3->setText("chalk");
      QTest::mouseClick(n.Command1, Qt::LeftButton);
    });
    clickUser();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(G.UserName, c.loggedIn);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_FALSE(n.isVisible());
  }
  EXPECT_TRUE(PasswordMatches(G.TeacherPassword, "chalk"));
  EXPECT_EQ(QDir(users).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Teacher.txt"});
  EXPECT_EQ(G.UsersPath, "") << "the cancelled browse leaves no users folder";
}

TEST_F(LoginTest, NewUserWithoutAFolderChoosesOneThatTakesTheProbe) {
  G.UsersPath = "";
  G.UsersPathUnset = -1;
  writeFile(path("full"), "not a folder");
  QDir().mkpath(path("class"));
  dialogs.folderAnswers = {path("full"), path("class")};
  test::ModalScript script;
  NewUserForm& n = newUser();
  script.then(login(), [&] { QTest::mouseClick(login().Command3, Qt::LeftButton); });
  script.then(n, [&] {
    n.Text1->setText("Dan");
    n.Text2->setText("pw");
    n.Text3->setText("pw");
    QTest::mouseClick(n.Command1, Qt::LeftButton);
  });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(dialogs.messages, (QStringList{"Select location to save user data", "Can't write to this location"}));
  EXPECT_EQ(G.UserName, "Dan");
  EXPECT_EQ(G.UsersPath, path("class/"));
  EXPECT_TRUE(QFileInfo::exists(path("class/Private.txt")));
  EXPECT_TRUE(QFileInfo::exists(path("class/Dan.txt")));
  EXPECT_EQ(G.UsersPathUnset, 0);
}

TEST_F(LoginTest, ALoginThatChecksAtTheEndCallsOffTheGreetingToCome) {
  writeUser(G.UsersPath, "Bo", "pw", " 0 \r\n 14 \r\n");
  menu().Timer1_Timer();
  ASSERT_TRUE(menu().TimerShowTobbin.Enabled());
  test::ModalScript script;
  script.then(login(), [&] { typeLogin("Bo", "pw"); });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(G.CheckImmediately, 0);
  EXPECT_FALSE(menu().TimerShowTobbin.Enabled());
  EXPECT_FALSE(menu().TimerTobbinStop.Enabled());
  EXPECT_FALSE(menu().TobbinBox->isVisible());
}

TEST_F(LoginTest, LogOutAsksForTheReportAndSaysGoodbye) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  G.UserName = "Ann";
  G.HasWorkToReport = -1;
  G.Attempts[0] = 1;
  MessageForm& prompt = forms::messageForm();
  UserBox& box = forms::userBox();
  struct Case {
    const char* answer;
    bool loggedOut;
    std::size_t printed;
  } cases[] = {{"Cancel", false, 0}, {"Yes", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    G.UserName = "Ann";
    test::ModalScript script;
    script.then(box, [&] {
      EXPECT_FALSE(box.Command1->isEnabled());
      EXPECT_FALSE(box.Option1->isChecked());
      QTest::mouseClick(box.Option2, Qt::LeftButton, {}, QPoint(8, box.Option2->height() / 2));
      EXPECT_TRUE(box.Command1->isEnabled());
      QTest::mouseClick(box.Command1, Qt::LeftButton);
    });
    script.then(prompt, [&] {
      EXPECT_EQ(prompt.Label1->Caption(), "Do you want to print a report?");
      EXPECT_EQ(prompt.Label1->font().pointSizeF(), G.TextSize - 1);
      EXPECT_FALSE(prompt.ComOK->isVisible());
      QTest::mouseClick(c.answer[0] == 'Y' ? prompt.ComYes : prompt.ComCancel, Qt::LeftButton);
    });
    clickUser();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(G.UserName, c.loggedOut ? "" : "Ann");
    EXPECT_EQ(printed.documents.size(), c.printed);
  }
  EXPECT_EQ(G.ReportPrinted, -1);
  EXPECT_TRUE(menu().TimerHideTobbin.Enabled());
  EXPECT_TRUE(menu().TobbinBox->isVisible());
  const int n = test::MarkedAnimations::goodbyeNumber(sound.played.back());
  ASSERT_GE(n, 1);
  EXPECT_EQ(marks.in(*menu().TobbinBox), QString("Goodbye%1.gif").arg(n));
  EXPECT_EQ(menu().TimerHideTobbin.Interval(), kMascotGoodbyeMs[n - 1]);
  ASSERT_TRUE(test::waitUntil([&] { return !menu().TobbinBox->isVisible(); }, 4000));
  EXPECT_EQ(G.Attempts[0], 1) << "the session values stay until the next login";
}

// The work done since the login is the learner's who did it: after the
// log-out, "Report" and the closing prompt print it under that learner's
// name, until the next login starts a session of its own.
TEST_F(LoginTest, AfterALogOutTheReportNamesTheLearnerWhoseWorkItIs) {
  writeUser(G.UsersPath, "Ann", "pw");
  test::ModalScript script;
  script.then(login(), [&] { typeLogin("Ann", "pw"); });
  clickUser();
  ASSERT_TRUE(script.done());
  ASSERT_EQ(G.UserName, "Ann");
  G.Attempts[0] = 1;
  G.MaxScore[0] = 8;
  G.HasWorkToReport = -1;
  menu().Command1->setEnabled(true);
  MessageForm& prompt = forms::messageForm();
  UserBox& box = forms::userBox();
  script.then(box, [&] {
    QTest::mouseClick(box.Option2, Qt::LeftButton, {}, QPoint(8, box.Option2->height() / 2));
    QTest::mouseClick(box.Command1, Qt::LeftButton);
  });
  script.then(prompt, [&] { QTest::mouseClick(prompt.ComNo, Qt::LeftButton); });
  clickUser();
  ASSERT_TRUE(script.done());
  ASSERT_EQ(G.UserName, "");
  ASSERT_TRUE(printed.documents.empty());

  auto named = [&] {
    EXPECT_EQ(printed.documents.size(), 1u);
    const QStringList lines = printed.documents.back().pages.at(0).lines();
    printed.documents.clear();
    return lines.filter("Name:");
  };
  ASSERT_TRUE(menu().Command1->isEnabled());
  QTest::mouseClick(menu().Command1, Qt::LeftButton);
  EXPECT_EQ(named(), QStringList{"Name: Ann"});
  G.ReportPrinted = 0;
  script.then(prompt, [&] { QTest::mouseClick(prompt.ComYes, Qt::LeftButton); });
  QTest::mouseClick(menu().Command2, Qt::LeftButton);
  ASSERT_TRUE(script.done());
  EXPECT_EQ(named(), QStringList{"Name: Ann"});
}

TEST_F(LoginTest, ALoginDuringTheLogOutGoodbyeKeepsItsGreeting) {
  writeUser(G.UsersPath, "Bo", "pw");
  G.UserName = "Ann";
  UserBox& box = forms::userBox();
  test::ModalScript logOutThenIn;
  logOutThenIn.then(box, [&] {
    QTest::mouseClick(box.Option2, Qt::LeftButton, {}, QPoint(8, box.Option2->height() / 2));
    QTest::mouseClick(box.Command1, Qt::LeftButton);
  });
  clickUser();
  ASSERT_TRUE(logOutThenIn.done());
  ASSERT_TRUE(menu().TimerHideTobbin.Enabled());
  logOutThenIn.then(login(), [&] { typeLogin("Bo", "pw"); });
  clickUser();
  ASSERT_TRUE(logOutThenIn.done());
  EXPECT_EQ(G.UserName, "Bo");
  EXPECT_FALSE(menu().TimerHideTobbin.Enabled()) << "it would hide the greeting";
  EXPECT_TRUE(menu().TobbinBox->isVisible());
}

TEST_F(LoginTest, ClosingWithUnprintedWork) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  G.HasWorkToReport = -1;
  MessageForm& prompt = forms::messageForm();
  struct Case {
    const char* user;
    const char* answer;
    int ends;
    std::size_t printed;
  } cases[] = {{"", "Cancel", 0, 0}, {"", "No", 1, 0}, {"Ann", "Yes", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    G.UserName = c.user;
    G.ReportPrinted = 0;
    endCalls = 0;
    printed.documents.clear();
    sound.played.clear();
    test::ModalScript script;
    script.then(prompt, [&] {
      tk::CommandButton* b = c.answer[0] == 'Y' ? prompt.ComYes : c.answer[0] == 'N' ? prompt.ComNo : prompt.ComCancel;
      QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::mouseClick(menu().Command2, Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(printed.documents.size(), c.printed);
    if (c.user[0]) {
      EXPECT_EQ(endCalls, 0) << "the goodbye comes first";
      const int n = test::MarkedAnimations::goodbyeNumber(sound.played.back());
      ASSERT_GE(n, 1);
      EXPECT_EQ(marks.in(*menu().TobbinBox), QString("Goodbye%1.gif").arg(n)) << "the menu's own goodbye";
      EXPECT_TRUE(menu().TobbinBox->isVisible());
      EXPECT_EQ(menu().TimerEnd.Interval(), kMascotGoodbyeMs[n - 1]);
      ASSERT_TRUE(test::waitUntil([&] { return endCalls == 1; }, 4000));
    } else {
      EXPECT_EQ(endCalls, c.ends);
      EXPECT_EQ(sound.played, c.ends ? QStringList{G.SoundPath + "blank.wav"} : QStringList{});
    }
    EXPECT_TRUE(menu().isVisible());
  }
}

TEST_F(LoginTest, AReportThatReachedNoPrinterStaysUnprinted) {
  G.UserName = "Ann";
  G.HasWorkToReport = -1;
  printed.delivers = false;
  menu().Command1->setEnabled(true);
  QTest::mouseClick(menu().Command1, Qt::LeftButton);
  EXPECT_EQ(G.ReportPrinted, 0);
  printed.delivers = true;
  QTest::mouseClick(menu().Command1, Qt::LeftButton);
  EXPECT_EQ(G.ReportPrinted, -1);
}

// A link in the users folder, even one that leads nowhere, takes its name:
// a new user of that name would have made a file outside the folder.
TEST_F(LoginTest, ANameWhoseFileIsALinkIsAlreadyInUse) {
  const QString outside = path("outside/Dangle.txt");
  ASSERT_TRUE(QFile::link(outside, G.UsersPath + "Dangle.txt"));
  test::ModalScript script;
  NewUserForm& n = newUser();
  script.then(login(), [&] { QTest::mouseClick(login().Command3, Qt::LeftButton); });
  script.then(n, [&] {
    n.Text1->setText("Dangle");
    n.Text2->setText("pw");
    n.Text3->setText("pw");
    QTest::mouseClick(n.Command1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "User name already in use");
    QTest::mouseClick(n.Command2, Qt::LeftButton);
  });
  clickUser();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "");
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_TRUE(QFileInfo(G.UsersPath + "Dangle.txt").isSymLink());
}

}  // namespace
}  // namespace lx
