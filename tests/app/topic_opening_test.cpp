// Opening topics and browsed files from the menu, the choose-task dialog,
// the note window and the hand-over, driven offscreen.
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/get_name.h"
#include "app/menu.h"
#include "marked_animations.h"
#include "player/choose_task.h"
#include "player/explanation.h"
#include "player/score_dialog.h"
#include "state/exercise_file.h"
#include "state/note_print.h"
#include "state/passwords.h"
#include "state/shared_state.h"
#include "state/topic_opening.h"
#include "test_support.h"
#include "toolkit/twips.h"
#include "windows/modal_script.h"
#include "windows/screens.h"

namespace lx {
namespace {

// One gap question (type 0, kind 2).
const QByteArray kOneQuestion =
    " 1 \r\n 0 \r\n 0 \r\n 2 \r\n\"He \"\r\n\" to school.\"\r\n\"went\"\r\n\"\"\r\n\"Put in the verb.\"\r\n 0 \r\n\"\"\r\n";

TEST(TopicNames, TitlesNamesAndBrowsedPaths) {
  const std::pair<const char*, const char*> names[] = {
      {"Much or many ?", "Much or many"},
      {"Perfect or simple past ? 2", "Perfect or simple past 2"},
      {"There, their, etc. 1", "There, their, etc 1"},
      {"?Odd", "Odd"},
  };
  for (const auto& [title, name] : names) EXPECT_EQ(ExerciseNameOf(title), name) << title;
  EXPECT_EQ(ExerciseFileOf("/a/b.eal"), QString("/a/b.eal"));
  EXPECT_EQ(ExerciseFileOf("/a/b.eal.bak"), QString("/a/b.eal"));
  EXPECT_EQ(ExerciseFileOf("/x.ealing/b.eal"), QString("/x.eal"));
  EXPECT_EQ(ExerciseFileOf("/a/B.EAL"), std::nullopt) << "exact case";
}

// Narrow letters, as most of a note's text is: lines split by their count.
TEST(NoteLines, LongLinesSplitSoThatNothingRunsOffThePaper) {
  const QString blank90 = QString(89, 'i') + " " + QString(12, 'l');
  const QString noBlank = QString(250, 'i');
  const QString longRest = QString(85, 'l') + " " + QString(150, 'i') + " " + QString(30, 't');
  struct Case {
    QString line;
    std::vector<std::pair<int, QString>> pieces;
  } cases[] = {
      {QString(101, 'i'), {{5, QString(101, 'i')}}},
      {blank90, {{5, QString(89, 'i')}, {8, QString(12, 'l')}}},
      {noBlank, {{5, QString(101, 'i')}, {8, QString(98, 'i')}, {8, QString(51, 'i')}}},
      {longRest, {{5, QString(85, 'l')}, {8, QString(98, 'i')}, {8, QString(52, 'i') + " " + QString(30, 't')}}},
      {"", {{5, ""}}},
  };
  const tk::PrintFont arial{"Arial", 12, false};
  for (const Case& c : cases) EXPECT_EQ(SplitNoteLine(c.line, arial), c.pieces) << c.line.size();
  EXPECT_EQ(NoteLines("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(NoteLines("\r\n"), QStringList{""});
  EXPECT_EQ(NoteLines(""), QStringList{});
}

// Wide letters fill the paper long before 101 of them: such a line is split
// by its measured width, at the last blank that fits or, with none, after
// the last letter that fits.
TEST(NoteLines, WideLettersSplitByTheirMeasuredWidth) {
  const tk::PrintFont arial{"Arial", 12, false};
  auto right = [&](int column, const QString& text) {
    return std::lround((column - 1) * tk::averageCharWidth(arial)) + tk::textWidth(arial, text);
  };
  QString words;  // capitals in words, 95 characters
  while (words.size() < 95) words += "GREAT BRITAIN ";
  words = words.left(95);
  const QString letters = QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(4).left(89);
  for (const QString& line : {words, letters, QString(120, 'W'), words + " " + words}) {
    SCOPED_TRACE(line.toStdString());
    const auto pieces = SplitNoteLine(line, arial);
    ASSERT_GE(pieces.size(), 2u);
    QString joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const auto& [column, text] = pieces[i];
      EXPECT_EQ(column, i == 0 ? 5 : 8);
      EXPECT_LE(right(column, text), tk::kPageWidth) << "runs off the paper";
      EXPECT_FALSE(text.isEmpty());
      if (i + 1 == pieces.size()) {
        joined += text;
        break;
      }
      // Not one more word, nor one more letter, would have fitted.
      const QString after = line.mid(joined.size() + text.size());
      const bool atBlank = after.startsWith(' ');
      if (atBlank) {
        const qsizetype next = after.indexOf(' ', 1);
        EXPECT_GT(right(column, text + after.left(next < 0 ? after.size() : next)), tk::kPageWidth);
      } else {
        EXPECT_FALSE(text.contains(' ')) << "a blank that fits is taken";
        EXPECT_GT(right(column, text + after.left(1)), tk::kPageWidth);
      }
      joined += text + (atBlank ? " " : "");
    }
    EXPECT_EQ(joined, line);
  }
}

class TopicOpeningTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    forms::loadPlayerWindows();
    G.UserName = "Ann";
    menu().ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu()));
  }
  static Menu& menu() { return forms::menu(); }
  static ChooseTaskDialog& dialog() { return forms::chooseTask(G.TextSize); }
  static Explanation& note() { return *qobject_cast<Explanation*>(forms::explanation()); }
  void writeTopic(const QString& name, const QByteArray& eal, const QByteArray* txt = nullptr) {
    writeFile(G.ExercisesPath + name + "/" + name + ".eal", eal);
    if (txt) writeFile(G.ExercisesPath + name + "/" + name + ".txt", *txt);
  }
  // Opens topic n and runs `act` on the choose-task dialog.
  void openTopic(int n, const std::function<void()>& act) {
    test::ModalScript script;
    script.then(dialog(), act);
    menu().TopicLabel_Click(n);
    EXPECT_TRUE(script.done());
  }
  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
};

TEST_F(TopicOpeningTest, NoQuestionsAndNoNoteDisableTheirChoices) {
  const QByteArray empty;
  writeTopic("Money 1", " 0 \r\n", &empty);
  G.MaxScore[4] = 9;
  menu().ComMaster_Click(4);
  test::ModalScript script;
  script.then(dialog(), [&] {
    EXPECT_FALSE(dialog().Option1->isEnabled()) << "an empty note is no note";
    EXPECT_FALSE(dialog().Option2->isEnabled());
    EXPECT_FALSE(dialog().Option3->isEnabled());
    EXPECT_FALSE(dialog().Command1->isEnabled());
    QTest::keyClick(&dialog(), Qt::Key_Return);
    EXPECT_TRUE(dialog().isVisible()) << "Enter does nothing with nothing chosen";
    QTest::mouseClick(dialog().Command2, Qt::LeftButton);
  });
  QTest::mouseClick(menu().TopicLabel(4), Qt::LeftButton);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(G.ExerciseNumber, 4);
  EXPECT_EQ(G.ExerciseTitle, "Money 1");
  EXPECT_EQ(G.ExerciseFolder, G.ExercisesPath + "Money 1/");
  EXPECT_EQ(G.MaxScore[4], 0);
  EXPECT_EQ(G.TaskChoice, 0);
  EXPECT_TRUE(menu().isVisible());
  EXPECT_FALSE(forms::scoreForm(14)->Option3->isEnabled());
}

TEST_F(TopicOpeningTest, AFailedReadKeepsTheCountAndStops) {
  writeTopic("Money 1", "no number here\r\n");
  G.MaxScore[4] = 7;
  menu().TopicLabel_Click(4);
  EXPECT_EQ(dialogs.messages, QStringList{"     Invalid file !       "});
  EXPECT_EQ(G.MaxScore[4], 7) << "only a count that was read reaches the work record";
  EXPECT_FALSE(dialog().isVisible());
}

TEST_F(TopicOpeningTest, TheNoteComesBackToTheSameDialog) {
  const QByteArray text = "Much goes with things\r\nyou cannot count.\r\n";
  writeTopic("Much or many", kOneQuestion, &text);
  ChooseTaskDialog& d = dialog();
  test::ModalScript script;
  script.then(d, [&] {
    EXPECT_TRUE(d.Option1->isEnabled());
    EXPECT_FALSE(d.Option1->isChecked());
    click(d.Option1);
    EXPECT_TRUE(d.Command1->isEnabled());
    QTest::keyClick(&d, Qt::Key_Return);
  });
  script.then(note(), [&] {
    EXPECT_EQ(note().Text1->Text(), "Much goes with things\nyou cannot count.");
    EXPECT_TRUE(note().TimerRead.Enabled());
    EXPECT_TRUE(note().Picture1->hasFocus());
    QTest::keyClicks(note().Text1, "x");
    EXPECT_EQ(note().Text1->Text(), "Much goes with things\nyou cannot count.") << "read only";
    QTest::mouseClick(note().ComClose, Qt::LeftButton);
  });
  script.then(d, [&] {
    EXPECT_TRUE(d.Option1->isChecked()) << "the dialog keeps its state";
    EXPECT_TRUE(d.Command1->isEnabled());
    QTest::mouseClick(d.Command2, Qt::LeftButton);
  });
  menu().TopicLabel_Click(70);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(G.TaskChoice, 0);
  EXPECT_EQ(G.ReadNote[70], 0) << "closed within ten seconds";
  EXPECT_FALSE(note().TimerRead.Enabled());
  EXPECT_TRUE(forms::scoreForm(14)->Option3->isEnabled());
  EXPECT_TRUE(menu().isVisible());
}

TEST_F(TopicOpeningTest, TheNoteOpenLongEnoughIsMarkedReadUnderItsNumber) {
  const QByteArray text = "A note.";
  writeTopic("Much or many", kOneQuestion, &text);
  note().TimerRead.setInterval(30);
  test::ModalScript script;
  script.then(dialog(), [&] {
    click(dialog().Option1);
    QTest::mouseClick(dialog().Command1, Qt::LeftButton);
  });
  script.then(note(), [&] {
    ASSERT_TRUE(test::waitUntil([] { return G.ReadNote[70] == -1; }));
    QTest::keyClick(&note(), Qt::Key_P, Qt::ControlModifier);
    QTest::mouseClick(note().ComClose, Qt::LeftButton);
  });
  script.then(dialog(), [&] { QTest::mouseClick(dialog().Command2, Qt::LeftButton); });
  menu().TopicLabel_Click(70);
  EXPECT_TRUE(script.done());
  ASSERT_EQ(printed.documents.size(), 1u) << "Ctrl+P prints";
  EXPECT_EQ(printed.documents[0].pages[0].lines(), (QStringList{"", "", "", "Much or many ?", "", "", "A note."}));
}

TEST_F(TopicOpeningTest, DoTheExerciseHandsOverAndAnUnknownTypeKeepsTheMenu) {
  writeTopic("Money 1", kOneQuestion);
  openTopic(4, [&] {
    EXPECT_TRUE(dialog().Option3->isEnabled());
    QTest::mouseDClick(dialog().Option3, Qt::LeftButton, {}, QPoint(8, dialog().Option3->height() / 2));
  });
  EXPECT_EQ(G.TaskChoice, 3);
  ExerciseScreen* screen = forms::exerciseScreen(1);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_FALSE(menu().isVisible());
  EXPECT_FALSE(menu().TobbinBox->isVisible());
  screen->hide();
  menu().ShowModeless();

  // A type without a screen: the choice leaves the menu as it was.
  writeTopic("Money 2", QByteArray(kOneQuestion).replace(5, 3, " 13"));
  openTopic(5, [&] {
    click(dialog().Option3);
    QTest::mouseClick(dialog().Command1, Qt::LeftButton);
  });
  EXPECT_EQ(G.ExerciseType, 13);
  EXPECT_TRUE(menu().isVisible());
}

TEST_F(TopicOpeningTest, BrowseNumbersFilesFromTwoHundredAndOne) {
  const QString file = path("own/My test.eal");
  writeFile(file, kOneQuestion);
  writeFile(path("own/My test.txt"), "Own note");
  writeFile(path("own/Caps.EAL"), kOneQuestion);
  dialogs.openAnswers = {file, file, path("own/Caps.EAL")};
  for (int expected : {201, 202}) {
    test::ModalScript script;
    script.then(dialog(), [&] {
      EXPECT_TRUE(dialog().Option1->isEnabled());
      QTest::mouseClick(dialog().Command2, Qt::LeftButton);
    });
    QTest::mouseClick(menu().ChoicesHeading(5), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(G.ExerciseNumber, expected);
    EXPECT_EQ(G.MaxScore[expected], 1);
  }
  EXPECT_EQ(G.BrowsedNames[1], "My test");
  EXPECT_EQ(G.BrowsedNames[2], "My test");
  EXPECT_EQ(G.ExerciseTitle, "My test");
  EXPECT_EQ(G.ExerciseFolder, path("own/"));
  EXPECT_EQ(note().Text1->Text(), "Own note");
  ASSERT_EQ(dialogs.openAsked.size(), 2u);
  EXPECT_EQ(dialogs.openAsked[0].startFolder, G.AppPath);
  EXPECT_EQ(dialogs.openAsked[0].title, "Open");
  EXPECT_EQ(dialogs.openAsked[0].filterName, "Exercise Files (*.eal)");
  EXPECT_EQ(dialogs.openAsked[1].startFolder, path("own/"));

  // Capitals hold no ".eal" to cut at.
  menu().ChoicesHeading_Click(5);
  EXPECT_EQ(dialogs.messages, QStringList{"     Invalid file !       "});
  EXPECT_EQ(G.ExerciseNumber, 202);
  EXPECT_EQ(G.BrowsedNames[3], "");
  EXPECT_TRUE(menu().isVisible());
}

TEST_F(TopicOpeningTest, BrowseRefusesWhatIsNoExerciseWithoutWaiting) {
  QDir().mkpath(path("folder.eal"));
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.eal")).constData(), 0600), 0);
  writeFile(path("huge.eal"), " 0 \r\n" + QByteArray(kMaxExerciseBytes, ' '));
  writeFile(path("picture.eal"), QByteArray("\x89PNG\r\n\x1a\n", 8));
  writeFile(path("bom.eal"), "\xEF\xBB\xBF 1 \r\n");
  const QStringList files = {"folder.eal", "pipe.eal", "huge.eal", "picture.eal", "bom.eal"};
  for (const QString& f : files) dialogs.openAnswers.push_back(path(f));
  for (const QString& f : files) {
    SCOPED_TRACE(f.toStdString());
    dialogs.messages.clear();
    sound.played.clear();
    menu().ChoicesHeading_Click(5);
    EXPECT_EQ(dialogs.messages, QStringList{"     Invalid file !       "});
    EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"});
    EXPECT_EQ(G.FileValid, 0);
  }
  EXPECT_EQ(G.BrowsedNames[1], "");
}

TEST_F(TopicOpeningTest, AllSlotsTakenReuseTheSameFilesOrRefuse) {
  writeFile(path("a.eal"), kOneQuestion);
  writeFile(path("b.eal"), kOneQuestion);
  for (int s = 1; s <= 20; ++s) {
    G.BrowsedNames[s] = "x";
    G.BrowsedPaths[s] = path("x") + QString::number(s);
  }
  G.BrowsedNames[7] = "a";
  G.BrowsedPaths[7] = path("a.eal");
  dialogs.openAnswers = {path("a.eal"), path("b.eal")};
  test::ModalScript script;
  script.then(dialog(), [&] { QTest::mouseClick(dialog().Command2, Qt::LeftButton); });
  menu().ChoicesHeading_Click(5);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(G.ExerciseNumber, 207) << "the same file keeps its number";
  menu().ChoicesHeading_Click(5);
  EXPECT_EQ(dialogs.messages, QStringList{"No more files can be opened before you log in again"});
  EXPECT_EQ(G.ExerciseNumber, 207);
}

TEST_F(TopicOpeningTest, BrowseBeforeLoginTakesItsSlotAfterTheLogin) {
  writeFile(G.UsersPath + "Bo.txt", "abcdefghijkl" + HashPassword("pw").toLatin1() + "mnopqrstuvwx\r\n 0 \r\n 14 \r\n");
  writeFile(path("a.eal"), kOneQuestion);
  writeFile(path("b.eal"), kOneQuestion);
  G.UserName = "";
  G.BrowsedNames[1] = "stale";
  dialogs.openAnswers = {path("a.eal"), path("b.eal")};
  GetName& login = forms::getName();
  test::ModalScript script;
  script.then(login, [&] {
    login.Text1->setText("Bo");
    login.Text2->setText("pw");
    QTest::mouseClick(login.Command1, Qt::LeftButton);
  });
  script.then(dialog(), [&] { QTest::mouseClick(dialog().Command2, Qt::LeftButton); });
  menu().ChoicesHeading_Click(5);
  ASSERT_TRUE(script.done());
  EXPECT_EQ(G.UserName, "Bo");
  EXPECT_EQ(G.ExerciseNumber, 201);
  EXPECT_EQ(G.BrowsedNames[1], "a") << "the slot the login emptied is taken again";
  EXPECT_EQ(G.MaxScore[201], 1);
  EXPECT_TRUE(menu().Command3->isEnabled());

  test::ModalScript again;
  again.then(dialog(), [&] { QTest::mouseClick(dialog().Command2, Qt::LeftButton); });
  menu().ChoicesHeading_Click(5);
  EXPECT_EQ(G.ExerciseNumber, 202) << "the next file gets a number of its own";
  EXPECT_EQ(G.BrowsedNames[2], "b");
}

TEST_F(TopicOpeningTest, TheNotesPrintoutCutsItsLinesAndAbandonsAMissingFile) {
  QByteArray text;
  for (int i = 0; i < 80; ++i) text += QByteArray(250, 'c') + "\r\n";
  writeFile(path("n.txt"), text);
  for (int paper : {tk::kPageHeight, tk::kLetterPageHeight}) {
    printed.documents.clear();
    printed.paperHeight = paper;
    EXPECT_TRUE(PrintNote("Long", path("n.txt")));
    ASSERT_EQ(printed.documents.size(), 1u);
    const auto& pages = printed.documents[0].pages;
    const int line = tk::lineHeight({"Arial", 12, false});
    int pieces = 0;
    const auto split = SplitNoteLine(QString(250, 'c'), {"Arial", 12, false});
    ASSERT_EQ(split.size(), 3u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const QStringList lines = pages[i].lines();
      if (i > 0) {
        EXPECT_EQ(lines.mid(0, 3), (QStringList{"", "", split[0].second})) << i;
      }
      for (const tk::PrintRun& r : pages[i].runs) {
        EXPECT_LE(r.y + line, paper);
        EXPECT_LE(r.x + tk::textWidth(r.font, r.text), tk::kPageWidth);
        const bool first = r.text == split[0].second || r.text == "Long";
        EXPECT_EQ(r.x, std::lround((first ? 4 : 7) * tk::averageCharWidth(r.font)));
        EXPECT_TRUE(first || r.text == split[1].second || r.text == split[2].second);
        ++pieces;
      }
    }
    EXPECT_EQ(pieces, 1 + 80 * 3);
  }
  printed.documents.clear();
  EXPECT_FALSE(PrintNote("Gone", path("none.txt")));
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TopicOpeningTest, TheMenusTimersGreetAndGoIdle) {
  const test::MarkedAnimations marks(G.AnimationsPath);
  menu().Timer1_Timer();
  EXPECT_EQ(sound.played, QStringList{G.SoundPath + "music.wav"});
  EXPECT_TRUE(menu().TimerShowTobbin.Enabled());
  menu().TimerShowTobbin_Timer();
  EXPECT_EQ(sound.played.back(), G.SoundPath + "Hello1.wav");
  EXPECT_TRUE(menu().TobbinBox->isVisible());
  EXPECT_EQ(marks.in(*menu().TobbinBox), "Hello1.gif");
  EXPECT_EQ(menu().TimerTobbinStop.Interval(), 2000);
  menu().TimerTobbinStop_Timer();
  EXPECT_FALSE(menu().TimerTobbinStop.Enabled());
  EXPECT_TRUE(menu().TobbinBox->isVisible());
  EXPECT_EQ(marks.in(*menu().TobbinBox), "TobbinBlink3.gif");

  // Reading screens come back through Timer2: the dialog again.
  writeTopic("Money 1", kOneQuestion);
  openTopic(4, [&] {
    click(dialog().Option2);
    QTest::mouseClick(dialog().Command1, Qt::LeftButton);
  });
  SentenceViewer* reading = forms::readingScreen(1);
  EXPECT_TRUE(reading->isVisible());
  reading->hide();
  menu().ShowModeless();
  test::ModalScript script;
  script.then(dialog(), [&] {
    EXPECT_TRUE(dialog().Option2->isChecked()) << "the last choice is preselected";
    QTest::mouseClick(dialog().Command2, Qt::LeftButton);
  });
  menu().Timer2.setEnabled(true);
  ASSERT_TRUE(test::waitUntil([&] { return script.done(); }));
}

TEST_F(TopicOpeningTest, FixedWindowsHoldTheirSize) {
  Menu& m = menu();
  EXPECT_EQ(m.minimumSize(), m.maximumSize());
  EXPECT_EQ(dialog().minimumSize(), dialog().maximumSize());
  m.setState(tk::WindowState::Maximized);
  QTest::qWait(30);
  EXPECT_EQ(m.State(), tk::WindowState::Maximized) << "the program still maximises it";
  m.setState(tk::WindowState::Normal);
  QTest::qWait(30);
  EXPECT_EQ(m.size(), QSize(tk::px(14025), tk::px(10510)));
  EXPECT_EQ(m.minimumSize(), m.maximumSize());
}

}  // namespace
}  // namespace lx
