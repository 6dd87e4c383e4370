#include "app/user_info.h"

#include <QTest>
#include <QTimer>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/menu.h"
#include "app/user_box.h"
#include "marked_animations.h"
#include "state/passwords.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "state/user_listings.h"
#include "state/user_records.h"
#include "test_support.h"
#include "toolkit/twips.h"
#include "windows/message_form.h"
#include "windows/modal_script.h"

namespace lx {
namespace {

using test::Attempt;
using test::AttemptTopics;

class UserInfoTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    G.UserName = "Tom";
    G.TextSize = 12;
  }

  // The menu hands over to the screen.
  UserInfo& open() {
    Menu& m = forms::menu();
    UserInfo& u = forms::userInfo();
    u.takeStateFrom(m);
    u.Timer1.setEnabled(true);
    u.ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&u));
    EXPECT_TRUE(test::waitUntil([&] { return !u.Timer1.Enabled(); }));
    return u;
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static QString shownText(const UserInfo& u) { return u.TextLabel(0)->Caption(); }
  static bool shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_F(UserInfoTest, OpensInTheLinkViewWithTheIdleMascot) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  UserInfo& u = open();
  EXPECT_EQ(u.size(), QSize(tk::px(14085), tk::px(10515)));
  EXPECT_EQ(u.Background->pos(), QPoint(tk::px(1400), tk::px(1170)));
  const tk::Label* links[] = {u.Label2, u.Label8, u.Label7, u.Label5, u.Label1, u.Label6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tk::top(links[i]), 1560 + 720 * i) << i;
    EXPECT_EQ(links[i]->font().pointSizeF(), 12) << i;
    EXPECT_TRUE(shown(links[i]));
  }
  EXPECT_EQ(u.ComStop->font().pointSizeF(), 11);
  EXPECT_FALSE(shown(u.TextFrame));
  EXPECT_TRUE(shown(u.ComStop));
  for (const QWidget* w : {u.ComBack, u.ComNext, u.ComPrint, u.ComPrint2}) EXPECT_FALSE(shown(w));
  EXPECT_TRUE(shown(u.TobbinBox));
  EXPECT_EQ(marks.in(*u.TobbinBox), "TobbinBlink.gif");

  u.Hide();
  G.CheckImmediately = 0;
  open();
  EXPECT_FALSE(shown(u.TobbinBox));
}

TEST_F(UserInfoTest, HoveringALinkUnderlinesItAlone) {
  UserInfo& u = open();
  QTest::mouseMove(u.Label5);
  EXPECT_TRUE(test::waitUntil([&] { return u.Label5->font().underline(); }));
  for (const tk::Label* l : {u.Label2, u.Label8, u.Label7, u.Label1, u.Label6}) EXPECT_FALSE(l->font().underline());
  QTest::mouseMove(u.Background, QPoint(5, 5));
  EXPECT_TRUE(test::waitUntil([&] { return !u.Label5->font().underline(); }));
}

TEST_F(UserInfoTest, NoWorkShowsAnEmptyPageThatPrints) {
  UserInfo& u = open();
  click(u.Label2);
  EXPECT_TRUE(shown(u.TextFrame));
  EXPECT_FALSE(shown(u.TobbinBox));
  EXPECT_EQ(shownText(u), "");
  EXPECT_TRUE(shown(u.ComPrint));
  EXPECT_FALSE(shown(u.ComBack));
  EXPECT_FALSE(shown(u.ComNext));
  // The frame by the text size.
  EXPECT_EQ(u.TextFrame->geometry(), QRect(tk::px((11400 - 8640) / 2), tk::px(600), tk::px(8640), tk::px(6285)));
  EXPECT_EQ(u.TextLabel(0)->height(), tk::px(6285));
}

TEST_F(UserInfoTest, LongListingsPageBackAndForthAndStartAtPageOneAgain) {
  AttemptTopics(19, 3, 10);
  UserInfo& u = open();
  for (int round = 0; round < 2; ++round) {
    click(u.Label7);
    EXPECT_EQ(u.PageNumber, 1);
    EXPECT_EQ(shownText(u).count('\n'), 17);
    EXPECT_TRUE(shownText(u).startsWith("Parts of speech 1 (3/10) Incorrect:\n"));
    ASSERT_TRUE(shown(u.ComNext));
    EXPECT_TRUE(u.ComNext->isEnabled());
    EXPECT_FALSE(u.ComBack->isEnabled());
    click(u.ComNext);
    EXPECT_EQ(shownText(u), "Possessive adjectives (3/10) Incorrect:");
    EXPECT_FALSE(u.ComNext->isEnabled());
    EXPECT_TRUE(u.ComBack->isEnabled());
    if (round == 0) {
      click(u.ComBack);
      EXPECT_EQ(u.PageNumber, 1);
      EXPECT_FALSE(u.ComBack->isEnabled());
      EXPECT_TRUE(u.ComNext->isEnabled());
    }
    click(u.ComStop);
    EXPECT_FALSE(shown(u.TextFrame));
    EXPECT_FALSE(shown(u.ComNext));
    EXPECT_TRUE(u.isVisible());
  }
}

TEST_F(UserInfoTest, EachLinkShowsItsListingAndPrintsIt) {
  Attempt(0, 10, 10, true);
  Attempt(2, 7, 10, false, {3});
  UserInfo& u = open();
  const struct {
    tk::Label* link;
    const char* shownText;
    const char* heading;
  } cases[] = {
      {u.Label2, "Parts of speech 1 - Full marks without reading the sentences.\nPresent simple 1 - Best Score: 7 out of 10",
       "Exercises completed to date:"},
      {u.Label8, "Parts of speech 1 (without reading the sentences)", "Exercises in which full marks were achieved:"},
      {u.Label7, "Present simple 1 (7/10) Incorrect: 3", "Exercises which contained errors:"},
  };
  for (const auto& c : cases) {
    printed.documents.clear();
    G.ReportPrinted = 0;
    click(c.link);
    EXPECT_EQ(shownText(u), c.shownText);
    click(u.ComPrint);
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_EQ(printed.documents[0].pages[0].lines().value(6), c.heading);
    EXPECT_EQ(G.ReportPrinted, -1);
    click(u.ComStop);
  }
}

TEST_F(UserInfoTest, CtrlPPrintsWhatIsShownAndIsSwallowed) {
  UserInfo& u = open();
  QTest::keyClick(&u, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printed.documents.empty());

  click(u.Label8);
  QTest::keyClick(&u, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(printed.documents.size(), 1u);
  EXPECT_EQ(printed.documents[0].pages[0].lines().value(6), "Exercises in which full marks were achieved:");
  click(u.ComStop);

  click(u.Label5);
  QTest::keyClick(&u, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(printed.documents.size(), 2u);
  EXPECT_EQ(printed.documents[1].pages[0].lines().value(6), "Suggestions for further work:");
}

TEST_F(UserInfoTest, SuggestionsFitOrScroll) {
  const struct {
    int textSize;
    int topics;  // attempted with errors; the rest untried
    bool scrolls;
  } cases[] = {{12, 0, false}, {12, 10, true}, {17, 0, false}, {17, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.textSize);
    resetShared();
    makeProgramFolder();
    G.UserName = "Tom";
    G.TextSize = static_cast<i16>(c.textSize);
    AttemptTopics(c.topics, 1, 10);
    UserInfo& u = open();
    click(u.Label5);
    const SuggestionText s = SuggestionsOnScreen(Suggest(G), G, test::MenuCaption);
    const SuggestionLayout l = SuggestionLayoutFor(c.textSize, s.lines);
    EXPECT_EQ(shownText(u), s.text);
    // Places are whole pixels of 15 twips.
    EXPECT_NEAR(tk::height(u.TextLabel(0)), l.textHeight, 14);
    EXPECT_NEAR(tk::height(u.TextFrame), l.frameHeight, 14);
    EXPECT_NEAR(tk::top(u.TextFrame), l.frameTop, 14);
    EXPECT_EQ(u.TextLabel(0)->font().pointSizeF(), c.textSize);
    const int centred = (11280 - (l.textWidth + 300)) / 2;
    EXPECT_EQ(shown(u.VScroll1), c.scrolls);
    EXPECT_NEAR(tk::left(u.TextFrame), c.scrolls ? centred - 120 : centred, 14);
    EXPECT_TRUE(shown(u.ComPrint2));
    EXPECT_FALSE(shown(u.ComPrint));
    if (c.scrolls) {
      EXPECT_NEAR(tk::left(u.VScroll1), tk::left(u.TextFrame) + tk::width(u.TextFrame) + 90, 14);
      EXPECT_EQ(u.VScroll1->maximum(), l.textHeight - l.frameHeight);
      u.VScroll1->setValue(600);
      EXPECT_EQ(tk::top(u.TextLabel(0)), -600);
    }
    click(u.ComStop);
    EXPECT_FALSE(shown(u.VScroll1));
    EXPECT_FALSE(shown(u.ComPrint2));
    u.Hide();
  }
}

TEST_F(UserInfoTest, CloseFromTheLinksHandsBackToTheMenu) {
  UserInfo& u = open();
  Menu& m = forms::menu();
  click(u.ComStop);
  EXPECT_FALSE(u.isVisible());
  EXPECT_TRUE(m.isVisible());
  EXPECT_TRUE(m.TimerTobbinStop.Enabled());
  EXPECT_EQ(m.TimerTobbinStop.Interval(), 20);
  EXPECT_FALSE(shown(u.TobbinBox));
}

TEST_F(UserInfoTest, PasswordBoxTakesRealKeys) {
  UserInfo& u = open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&u));
  click(u.Label1);
  ASSERT_TRUE(shown(u.PassWordBox));
  EXPECT_TRUE(test::waitUntil([&] { return u.Text2->hasFocus(); }));
  EXPECT_EQ(u.Text2->echoMode(), QLineEdit::Password);
  EXPECT_EQ(u.Text3->echoMode(), QLineEdit::Password);

  QTest::keyClick(u.Text2, Qt::Key_Return);  // nothing typed yet
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(u.Text2->hasFocus());
  QTest::keyClicks(u.Text2, "sun rise");
  EXPECT_FALSE(u.Command1->isEnabled());
  QTest::keyClick(u.Text2, Qt::Key_Return);
  EXPECT_EQ(u.Text2->Text(), "sun rise");  // Enter is swallowed
  EXPECT_TRUE(u.Text3->hasFocus());
  QTest::keyClick(u.Text3, Qt::Key_Return);
  EXPECT_EQ(dialogs.beeps, 2);

  QTest::keyClicks(u.Text3, "sun set");
  EXPECT_TRUE(u.Command1->isEnabled());
  QTest::keyClick(u.Text3, Qt::Key_Return);
  EXPECT_EQ(dialogs.messages, QStringList{"Passwords don't match"});
  EXPECT_EQ(sound.played.value(sound.played.size() - 1), G.SoundPath + "Mistake.wav");
  EXPECT_TRUE(shown(u.PassWordBox));
  EXPECT_EQ(u.Text2->Text(), "sun rise");
  EXPECT_EQ(u.Text3->Text(), "sun set");
  EXPECT_TRUE(G.UserPassword.isEmpty());

  for (int i = 0; i < 3; ++i) QTest::keyClick(u.Text3, Qt::Key_Backspace);
  QTest::keyClicks(u.Text3, "rise");
  QTest::keyClick(u.Text3, Qt::Key_Return);
  EXPECT_FALSE(shown(u.PassWordBox));
  EXPECT_EQ(u.Text2->Text(), "");
  EXPECT_EQ(u.Text3->Text(), "");
  EXPECT_FALSE(u.Command1->isEnabled());
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(G.TeacherPassword.isEmpty());  // only the teacher's own change sets it

  // Kept and stored as a hash, never as typed; the next login takes it.
  EXPECT_TRUE(IsPasswordHash(G.UserPassword));
  EXPECT_TRUE(PasswordMatches(G.UserPassword, "sun rise"));
  const QByteArray file = readFile(G.UsersPath + "Tom.txt");
  ASSERT_FALSE(file.isEmpty());
  EXPECT_FALSE(file.contains("sun rise"));
  G.FileName = G.UsersPath + "Tom.txt";
  LoadUser("sun rise");
  EXPECT_EQ(G.Cancelled, 0);
  LoadUser("sun set");
  EXPECT_EQ(G.Cancelled, -1);
}

TEST_F(UserInfoTest, TheTeachersNewPasswordIsTheTeacherPasswordAtOnce) {
  G.UserName = "Teacher";
  UserInfo& u = open();
  click(u.Label1);
  QTest::keyClicks(u.Text2, "chalk");
  QTest::keyClicks(u.Text3, "chalk");
  click(u.Command1);
  EXPECT_TRUE(PasswordMatches(G.TeacherPassword, "chalk"));
  EXPECT_EQ(G.TeacherPassword, G.UserPassword);
  ReadTeacherPassword();
  EXPECT_TRUE(PasswordMatches(G.TeacherPassword, "chalk"));
}

TEST_F(UserInfoTest, APasswordThatCannotBeHashedLeavesTheOldOne) {
  G.UserPassword = HashPassword("old");
  UserInfo& u = open();
  click(u.Label1);
  QTest::keyClicks(u.Text2, "new");
  QTest::keyClicks(u.Text3, "new");
  SetPasswordHashingFails(true);
  click(u.Command1);
  SetPasswordHashingFails(false);
  EXPECT_EQ(dialogs.messages, QStringList{"The password could not be changed"});
  EXPECT_TRUE(shown(u.PassWordBox));
  EXPECT_TRUE(PasswordMatches(G.UserPassword, "old"));
}

TEST_F(UserInfoTest, ThePasswordBoxCoversTheLinksAtEveryTextSize) {
  for (int size : {12, 14, 16, 17}) {
    G.TextSize = static_cast<i16>(size);
    UserInfo& u = open();
    click(u.Label1);
    for (const tk::Label* l : {u.Label2, u.Label8, u.Label7, u.Label5, u.Label1, u.Label6})
      EXPECT_TRUE(u.PassWordBox->geometry().contains(l->geometry())) << size << " " << l->text().toStdString();
    EXPECT_TRUE(u.Background->rect().contains(u.PassWordBox->geometry())) << size;
    click(u.Command2);
    u.Hide();
  }
}

TEST_F(UserInfoTest, CancelOrCloseEmptiesThePasswordBox) {
  UserInfo& u = open();
  for (tk::CommandButton* leave : {u.Command2, u.ComStop}) {
    if (!u.isVisible()) open();
    click(u.Label1);
    QTest::keyClicks(u.Text2, "half typed");
    QTest::keyClicks(u.Text3, "half");
    click(leave);
    EXPECT_FALSE(shown(u.PassWordBox));
    EXPECT_EQ(u.Text2->Text(), "");
    EXPECT_EQ(u.Text3->Text(), "");
    EXPECT_FALSE(u.Command1->isEnabled());
  }
  EXPECT_TRUE(G.UserPassword.isEmpty());
}

TEST_F(UserInfoTest, LogOutSaysGoodbyeThenReturnsToTheMenu) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  UserInfo& u = open();
  Menu& m = forms::menu();
  m.setState(tk::WindowState::Normal);
  u.setState(tk::WindowState::Maximized);
  G.UserPassword = "stored";
  random.queue({0.6});  // goodbye 3
  click(u.Label6);
  EXPECT_EQ(G.UserName, "");
  EXPECT_EQ(G.UserPassword, "");
  EXPECT_TRUE(u.isVisible());
  EXPECT_TRUE(shown(u.TobbinBox));
  EXPECT_EQ(marks.in(*u.TobbinBox), "Goodbye3a.gif");
  EXPECT_EQ(sound.played.value(sound.played.size() - 1), G.SoundPath + "goodbye3.wav");
  EXPECT_EQ(u.TimerReturn.Interval(), 3000);
  EXPECT_TRUE(u.TimerReturn.Enabled());
  EXPECT_TRUE(test::waitUntil([&] { return !u.isVisible(); }, 6000));
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(m.TobbinBox->isVisible());
  EXPECT_EQ(m.State(), tk::WindowState::Normal) << "the log-out does not hand its window state over";
}

TEST_F(UserInfoTest, LogOutInTheEndModeReturnsAtOnce) {
  G.CheckImmediately = 0;
  UserInfo& u = open();
  click(u.Label6);
  EXPECT_EQ(G.UserName, "");
  EXPECT_FALSE(u.isVisible());
  EXPECT_TRUE(forms::menu().isVisible());
  EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(UserInfoTest, ClosingEndsTheProgramAfterTheGoodbye) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  UserInfo& u = open();
  random.queue({0.1});  // goodbye 1
  u.close();
  EXPECT_TRUE(u.isVisible());
  EXPECT_TRUE(shown(u.TobbinBox));
  EXPECT_EQ(marks.in(*u.TobbinBox), "Goodbye1a.gif");
  EXPECT_EQ(u.TimerEnd.Interval(), 1200);
  EXPECT_EQ(sound.played.value(sound.played.size() - 1), G.SoundPath + "goodbye1.wav");
  EXPECT_EQ(endCalls, 0);
  u.close();  // a second close while saying goodbye changes nothing
  EXPECT_TRUE(test::waitUntil([&] { return endCalls > 0; }));
  EXPECT_EQ(endCalls, 1);

  G.CheckImmediately = 0;
  sound.played.clear();
  u.close();
  EXPECT_EQ(endCalls, 2);
  EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(UserInfoTest, TheMenusUserButtonOpensTheScreenWithTheHandOver) {
  AttemptTopics(2, 1, 10);
  Menu& m = forms::menu();
  m.ShowModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  m.setState(tk::WindowState::Maximized);
  UserBox& box = forms::userBox();
  test::ModalScript script;
  script.then(box, [&] {
    QTest::mouseClick(box.Option1, Qt::LeftButton, {}, QPoint(8, box.Option1->height() / 2));
    QTest::mouseClick(box.Command1, Qt::LeftButton);
  });
  click(m.Command3);
  EXPECT_TRUE(script.done());
  UserInfo& u = forms::userInfo();
  EXPECT_TRUE(u.isVisible());
  EXPECT_FALSE(m.isVisible());
  EXPECT_EQ(u.State(), tk::WindowState::Maximized);
  ASSERT_TRUE(test::waitUntil([&] { return !u.Timer1.Enabled(); }));
  click(u.Label2);
  EXPECT_EQ(shownText(u), "Parts of speech 1 - Best Score: 1 out of 10\nParts of speech 2 - Best Score: 1 out of 10");
  click(u.ComStop);
  click(u.ComStop);
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.State(), tk::WindowState::Maximized);
}

// Leaving with unprinted work asks first: Cancel stays, No leaves without
// printing, Yes prints the work record and leaves.
TEST_F(UserInfoTest, LogOutAndClosingOfferTheReportFirst) {
  G.CheckImmediately = 0;
  MessageForm& prompt = forms::messageForm();
  const struct {
    const char* answer;
    bool leaves;
    std::size_t printed;
  } cases[] = {{"Cancel", false, 0}, {"No", true, 0}, {"Yes", true, 1}};
  for (bool logOut : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(logOut ? "log out, " : "close, ") + c.answer);
      G.UserName = "Tom";
      G.HasWorkToReport = -1;
      G.ReportPrinted = 0;
      G.Attempts[0] = 1;
      printed.documents.clear();
      endCalls = 0;
      UserInfo& u = open();
      test::ModalScript script;
      script.then(prompt, [&] {
        EXPECT_EQ(prompt.Label1->Caption(), "Do you want to print a report?");
        EXPECT_EQ(prompt.Label1->font().pointSizeF(), G.TextSize);
        QTest::mouseClick(c.answer[0] == 'Y' ? prompt.ComYes : c.answer[0] == 'N' ? prompt.ComNo : prompt.ComCancel,
                          Qt::LeftButton);
      });
      if (logOut)
        click(u.Label6);
      else
        u.close();
      EXPECT_TRUE(script.done());
      EXPECT_EQ(printed.documents.size(), c.printed);
      if (logOut) {
        EXPECT_EQ(G.UserName, c.leaves ? "" : "Tom");
        EXPECT_EQ(u.isVisible(), !c.leaves);
      } else {
        EXPECT_EQ(endCalls, c.leaves ? 1 : 0);
      }
      u.Hide();
    }
  }
}

}  // namespace
}  // namespace lx
