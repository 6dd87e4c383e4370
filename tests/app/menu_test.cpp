#include "app/menu.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <map>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/get_name.h"
#include "app/help_form.h"
#include "app/options_form.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/twips.h"
#include "windows/modal_script.h"

namespace lx {
namespace {

class MenuTest : public test::AppTest {
 protected:
  Menu& shownMenu() {
    Menu& m = forms::menu();
    m.ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m));
    return m;
  }
};

struct ExpectedTopic {
  int number;
  int box;
  const char* title;
};

// In menu order.
const ExpectedTopic kTopics[] = {
    // box 4 from position 0
    {4, 4, "Money 1"}, {5, 4, "Money 2"}, {19, 4, "The four countries 1"}, {67, 4, "The four countries 2"},
    {82, 4, "Geography"}, {32, 4, "On the road"}, {89, 4, "Politics"}, {98, 4, "Quiz"},
    // box 7 from position 8
    {20, 7, "Capital letters"}, {0, 7, "Parts of speech 1"}, {1, 7, "Parts of speech 2"},
    // box 8 from position 11
    {100, 8, "Past continuous"}, {99, 8, "Future tense"},
    // box 14 from position 13
    {2, 14, "Present simple 1"}, {3, 14, "Present simple 2"}, {15, 14, "Present simple questions"},
    {14, 14, "Present simple negative"}, {16, 14, "Present continuous"}, {21, 14, "Simple or continuous ? 1"},
    {22, 14, "Simple or continuous ? 2"},
    // box 15 from position 20
    {25, 15, "Simple past regular"}, {27, 15, "Simple past irregular 1"}, {28, 15, "Simple past irregular 2"},
    {30, 15, "Simple past irregular 3"}, {31, 15, "Simple past irregular 4"}, {33, 15, "Simple past irregular 5"},
    {34, 15, "Simple past irregular 6"}, {36, 15, "Simple past mixed 1"}, {37, 15, "Simple past mixed 2"},
    {42, 15, "Simple past questions 1"}, {43, 15, "Simple past questions 2"}, {44, 15, "Simple past question words"},
    {39, 15, "Simple past negative 1"}, {40, 15, "Simple past negative 2"},
    // box 16 from position 34
    {8, 16, "Find the adjective 1"}, {9, 16, "Find the adjective 2"}, {17, 16, "Ordinal numbers"},
    {18, 16, "Possessive adjectives"},
    // box 17 from position 38
    {6, 17, "A or An ? 1"}, {7, 17, "A or An ? 2"}, {12, 17, "The or A ? 1"}, {13, 17, "The or A ? 2"},
    {23, 17, "The or A ? 3"}, {24, 17, "The or A ? 4"},
    // box 18 from position 44
    {10, 18, "Find the preposition"}, {26, 18, "Prepositions - time"}, {35, 18, "Prepositions - place"},
    {38, 18, "Prepositions - other"},
    // box 19 from position 48
    {11, 19, "Find the pronoun"}, {29, 19, "Personal pronouns"}, {41, 19, "Possessive pronouns"},
    // box 20 from position 51
    {70, 20, "Much or many ?"}, {69, 20, "Demonstrative adjectives"}, {74, 20, "Formation of adjectives"},
    {85, 20, "Participles as adjectives"}, {83, 20, "Negative adjectives 1"}, {84, 20, "Negative adjectives 2"},
    // box 21 from position 57
    {79, 21, "Plurals - regular"}, {80, 21, "Plurals - irregular"}, {75, 21, "Feminine forms"},
    {94, 21, "Formation of nouns 1"}, {95, 21, "Formation of nouns 2"}, {68, 21, "Compound nouns 1"},
    {73, 21, "Compound nouns 2"}, {92, 21, "Compound nouns 3"},
    // box 22 from position 65
    {77, 22, "Verbs + prepositions 1"}, {78, 22, "Verbs + prepositions 2"}, {93, 22, "Verbs + prepositions 3"},
    {104, 22, "Verbs + prepositions 4"}, {105, 22, "Verbs + prepositions 5"},
    // box 23 from position 70
    {76, 23, "Young animals"}, {103, 23, "Prefixes"}, {71, 23, "US English 1"}, {72, 23, "US English 2"},
    // box 24 from position 74
    {81, 24, "The apostrophe"}, {90, 24, "There, their, etc. 1"}, {91, 24, "It's and Its"},
    {109, 24, "Silent first letter"}, {112, 24, "Other silent letters 1"}, {113, 24, "Other silent letters 2"},
    // box 25 from position 80
    {96, 25, "Word order 1"}, {97, 25, "Word order 2"}, {106, 25, "Word order - questions"},
    {107, 25, "Word order - negative"},
    // box 26 from position 84
    {101, 26, "Sentence order 1"}, {102, 26, "Sentence order 2"}, {108, 26, "Sentence order 3"},
    {110, 26, "Sentence order 4"}, {111, 26, "Sentence order 5"}, {114, 26, "Sentence order 6"},
    // box 27 from position 90
    {86, 27, "Gap-fill 1"}, {87, 27, "Gap-fill 2"}, {88, 27, "Gap-fill 3"},
    // box 28 from position 93
    {138, 28, "Perfect regular"}, {139, 28, "Perfect irregular 1"}, {140, 28, "Perfect irregular 2"},
    {144, 28, "Perfect irregular 3"}, {145, 28, "Perfect irregular 4"}, {149, 28, "Perfect irregular 5"},
    {150, 28, "Perfect irregular 6"}, {153, 28, "Perfect mixed 1"}, {154, 28, "Perfect mixed 2"},
    {157, 28, "Perfect or simple past ? 1"}, {158, 28, "Perfect or simple past ? 2"},
    // box 29 from position 104
    {162, 29, "Past perfect"}, {163, 29, "The conditional"}, {169, 29, "Other compound tenses"},
    // box 30 from position 107
    {166, 30, "Modal verbs"}, {161, 30, "Infinitive or gerund ?"}, {164, 30, "Formation of verbs"},
    {167, 30, "The passive"},
    // box 31 from position 111
    {174, 31, "Verbs + up"}, {175, 31, "Verbs + down"}, {178, 31, "Verbs + on"}, {179, 31, "Verbs + off"},
    {176, 31, "Verbs + in"}, {177, 31, "Verbs + out"}, {181, 31, "More phrasal verbs 1"},
    {182, 31, "More phrasal verbs 2"}, {183, 31, "More phrasal verbs 3"},
    // box 32 from position 120
    {136, 32, "Comparison"}, {137, 32, "Superlatives"},
    // box 33 from position 122
    {141, 33, "Adverbs in -ly"}, {142, 33, "Other adverbs"}, {146, 33, "Comparison of adverbs"},
    {148, 33, "Position of adverbs"},
    // box 34 from position 126
    {134, 34, "There, their, etc. 2"}, {135, 34, "Who's and Whose"}, {156, 34, "Sound-alikes 1"},
    {160, 34, "Sound-alikes 2"}, {165, 34, "Sound-alikes 3"}, {172, 34, "Sound-alikes 4"},
    {173, 34, "Sound-alikes 5"}, {180, 34, "Sound-alikes 6"},
    // box 35 from position 134
    {184, 35, "Synonyms 1"}, {185, 35, "Synonyms 2"}, {186, 35, "Synonyms 3"}, {187, 35, "Synonyms 4"},
    {188, 35, "Antonyms 1"}, {189, 35, "Antonyms 2"}, {170, 35, "Look-alikes 1"}, {171, 35, "Look-alikes 2"},
    // box 36 from position 142
    {143, 36, "As similes 1"}, {147, 36, "As similes 2"}, {151, 36, "As similes 3"}, {152, 36, "As similes 4"},
    {155, 36, "Question tags - present"}, {159, 36, "Question tags - past"}, {168, 36, "Question tags - other"},
    {190, 36, "Proverbs"},
};

TEST_F(MenuTest, TopicsStandInMenuOrderWithTheirCaptions) {
  Menu& m = forms::menu();
  ASSERT_EQ(std::size(kTopics), 150u);
  ASSERT_EQ(m.TopicLabel.size(), 150u);
  std::vector<int> boxStarts;
  for (int pos = 0; pos < 150; ++pos) {
    const ExpectedTopic& t = kTopics[pos];
    SCOPED_TRACE(t.title);
    EXPECT_EQ(G.TopicOrder[pos], t.number);
    tk::Label* l = m.TopicLabel(t.number);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Caption(), " " + QString::fromLatin1(t.title));
    EXPECT_EQ(l->parentWidget(), m.ChoicesBox(t.box));
    EXPECT_EQ(l->font().family(), "Arial");
    EXPECT_TRUE(l->font().bold());
    if (pos == 0 || kTopics[pos - 1].box != t.box) boxStarts.push_back(pos);
  }
  for (int pos = 150; pos <= 200; ++pos) EXPECT_EQ(G.TopicOrder[pos], 0) << pos;
  EXPECT_EQ(boxStarts, (std::vector<int>{0, 8, 11, 13, 20, 34, 38, 44, 48, 51, 57, 65, 70, 74, 80, 84, 90, 93, 104,
                                         107, 111, 120, 122, 126, 134, 142}));
  // Exactly the numbers that carry a topic.
  for (int n = 0; n <= 200; ++n) {
    const bool topic = n <= 44 || (n >= 67 && n <= 114) || (n >= 134 && n <= 190);
    EXPECT_EQ(m.TopicLabel.has(n), topic) << n;
  }
}

TEST_F(MenuTest, SetTopicOrderRefillsTheList) {
  G.TopicOrder.fill(7);
  SetTopicOrder();
  for (int pos = 0; pos < 150; ++pos) EXPECT_EQ(G.TopicOrder[pos], kTopics[pos].number);
  for (int pos = 150; pos <= 200; ++pos) EXPECT_EQ(G.TopicOrder[pos], 0);
}

TEST_F(MenuTest, HeadingsStandInTheirBoxesAndBoxLinesCountTheirLines) {
  struct Heading {
    const char* caption;
    int box;
  };
  const Heading headings[38] = {
      {"", -1},
      {"Language Level 1", 1}, {"Language Level 2", 2}, {"Language Level 3", 3}, {"Living in the UK", 4},
      {"Browse", 0},
      {"    Verbs", 1}, {"    Other words", 1}, {"    Use of language", 1},
      {"    Verbs", 2}, {"    Other words", 2}, {"    Use of language", 2},
      {"    Verbs", 3}, {"    Other words", 3}, {"    Use of language", 3},
      {" Present Tenses", 5}, {" Simple past", 5},
      {" Adjectives", 6}, {" Articles", 6}, {" Prepositions", 6}, {" Pronouns", 6},
      {" Adjectives", 9}, {" Nouns", 9}, {" Prepositions", 9},
      {" Vocabulary", 10}, {" Spelling", 10}, {" Word order", 10}, {" Sentence order", 10}, {" Gap-fill", 10},
      {" Perfect tense", 11}, {" Other tenses", 11}, {" Other verb forms", 11}, {" Phrasal verbs", 11},
      {" Adjectives", 12}, {" Adverbs", 12},
      {" Spelling", 13}, {" Vocabulary", 13}, {" Idioms", 13},
  };
  Menu& m = forms::menu();
  std::map<int, int> lines;
  for (int k = 1; k <= 37; ++k) {
    EXPECT_EQ(m.ChoicesHeading(k)->Caption(), headings[k].caption) << k;
    EXPECT_EQ(m.ChoicesHeading(k)->parentWidget(), m.ChoicesBox(headings[k].box)) << k;
    ++lines[headings[k].box];
    if (k >= 6) {
      EXPECT_EQ(m.Pointer(k)->parentWidget(), m.ChoicesBox(headings[k].box)) << k;
      EXPECT_EQ(m.Pointer(k)->Caption(), QString(QChar(0x203A)));
    }
  }
  for (const ExpectedTopic& t : kTopics) ++lines[t.box];
  for (int b = 5; b <= 36; ++b) EXPECT_EQ(m.BoxLines[b], lines[b]) << "box " << b;
  EXPECT_EQ(m.BoxLines[15], 14);
  EXPECT_EQ(m.BoxLines[28], 11);
}

TEST_F(MenuTest, LoadsCentredWithMasterBoxesOnlyAndNothingHighlighted) {
  G.FirstChoice = 3;
  Menu& m = shownMenu();
  EXPECT_EQ(m.windowTitle(), "Lexavo");
  EXPECT_EQ(tk::width(&m), tk::twips(tk::px(14025)));
  EXPECT_EQ(tk::height(&m), tk::twips(tk::px(10510)));
  EXPECT_EQ(G.MenuLeft, m.Left());
  EXPECT_EQ(G.MenuTop, m.Top());
  EXPECT_NEAR(m.Left(), (tk::screenWidth() - 14025) / 2, 15);
  EXPECT_NEAR(m.Top(), (tk::screenHeight() - 10510) / 2, 15);
  EXPECT_EQ(G.FirstChoice, -1);
  EXPECT_EQ(m.HoverHeading, -1);
  EXPECT_EQ(m.HoverTopic, -1);
  for (int b = 0; b <= 36; ++b) EXPECT_EQ(m.ChoicesBox(b)->isVisible(), b <= 4) << b;
  for (int b = 0; b <= 4; ++b) {
    EXPECT_EQ(tk::left(m.ChoicesBox(b)), 360);
    EXPECT_EQ(m.ComMaster(b)->isVisible(), b != 0) << "Browse has no open button";
  }
  const int tops[5] = {2280, 360, 840, 1320, 1800};
  for (int b = 0; b <= 4; ++b) EXPECT_EQ(tk::top(m.ChoicesBox(b)), tops[b]);
  EXPECT_EQ(tk::toVb(m.ChoicesHeading(1)->palette().color(QPalette::WindowText)), 0x00400040u);
  EXPECT_EQ(tk::toVb(m.ChoicesHeading(2)->palette().color(QPalette::WindowText)), 0u);

  struct Button {
    tk::CommandButton* button;
    const char* caption;
    int left;
    bool enabled;
  };
  const Button row[] = {{m.Command2, "Exit", 360, true},    {m.Command1, "Report", 2700, false},
                        {m.Command4, "Editor", 5025, false}, {m.Command3, "User", 7365, true},
                        {m.Command5, "Options", 9690, true}, {m.Command6, "Help", 12030, true}};
  for (const Button& b : row) {
    EXPECT_EQ(b.button->text(), b.caption);
    EXPECT_EQ(b.button->parentWidget(), m.Background(0));
    EXPECT_NEAR(tk::left(b.button), b.left, 15) << b.caption;
    EXPECT_EQ(tk::top(b.button), 9120);
    EXPECT_NEAR(tk::width(b.button), 1695, 15);
    EXPECT_EQ(tk::height(b.button), 615);
    EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
  }
  EXPECT_EQ(QRect(tk::left(m.TobbinBox), tk::top(m.TobbinBox), tk::width(m.TobbinBox), tk::height(m.TobbinBox)),
            QRect(9720, 6525, 1050, 1740));
}

TEST_F(MenuTest, EnterIsDiscardedAndCtrlESwitchesTheEditorButton) {
  Menu& m = shownMenu();
  struct Spy : QObject {
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key != Qt::Key_Control) keys.append(key);
      return false;
    }
  } spy;
  m.Command6->setFocus();
  m.Command6->installEventFilter(&spy);
  QTest::keyClick(m.Command6, Qt::Key_Return);
  QTest::keyClick(m.Command6, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(m.Command4->isEnabled());
  QTest::keyClick(m.Command6, Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(m.Command4->isEnabled());
  QTest::keyClick(m.Command6, Qt::Key_A);
  EXPECT_EQ(spy.keys, QList<int>{Qt::Key_A}) << "only the plain key reaches the button";
}

TEST_F(MenuTest, ExitAndTheCloseBoxEndTheProgramWithTheBlankSound) {
  for (bool exitButton : {true, false}) {
    SCOPED_TRACE(exitButton ? "Exit" : "close box");
    Menu& m = shownMenu();
    sound.played.clear();
    endCalls = 0;
    m.ComMaster_Click(1);
    if (exitButton) {
      QTest::mouseClick(m.Command2, Qt::LeftButton);
    } else {
      m.close();
    }
    EXPECT_EQ(sound.played, QStringList{G.SoundPath + "blank.wav"});
    EXPECT_EQ(endCalls, 1);
    if (exitButton) {
      EXPECT_FALSE(m.ChoicesBox(2)->isHidden()) << "Exit closes the menus first";
    }
    forms::unloadAll();
  }
}

TEST_F(MenuTest, TheOtherButtonsCloseTheMenus) {
  Menu& m = shownMenu();
  m.Command1->setEnabled(true);
  m.Command4->setEnabled(true);
  for (tk::CommandButton* b : {m.Command1, m.Command3, m.Command4, m.Command6}) {
    SCOPED_TRACE(b->text().toStdString());
    m.ComMaster_Click(1);
    m.ChoicesHeading_MouseMove(6);
    m.ChoicesHeading_MouseMove(15);
    if (b == m.Command6)  // Help opens modal: close it once it is up
      QTimer::singleShot(0, &m, [] {
        test::waitUntil([] { return forms::help().isVisible(); });
        forms::help().ComClose->click();
      });
    test::ModalScript script;
    GetName& login = forms::getName();
    if (b == m.Command3) script.then(login, [&] { QTest::mouseClick(login.Command2, Qt::LeftButton); });
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(m.HoverHeading, -1);
    // (The editor hides the menu.)
    for (int box = 0; box <= 36; ++box) EXPECT_EQ(!m.ChoicesBox(box)->isHidden(), box <= 4) << box;
    for (int box = 0; box <= 4; ++box) EXPECT_EQ(tk::height(m.ChoicesBox(box)), 435) << "430 in whole pixels";
    EXPECT_EQ(m.ChoicesHeading(15)->palette().color(QPalette::Window), tk::vbColor(0x00E0E0E0));
  }
  EXPECT_EQ(endCalls, 0);
}

// `open` shows `f` modal; `act` runs once it is up. A guard hides it if
// `act` does not.
void whileModal(tk::Form& f, const std::function<void()>& open, const std::function<void()>& act) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &f, [&f] { f.Hide(); });
  QTimer::singleShot(100, &f, act);
  guard.start(5000);
  open();
  EXPECT_TRUE(guard.isActive()) << "the dialog did not close by itself";
}

TEST_F(MenuTest, OptionsRearrangesTheMenuAndSavesTheSettingsWhileNobodyIsLoggedIn) {
  makeProgramFolder();
  G.SettingsFileName = "winlx.dat";
  const QString settings = G.WinPath + "winlx.dat";
  struct Case {
    const char* user;
    bool ok;
    int size;
    QByteArray file;
  };
  const Case cases[] = {
      {"", true, 16, "-1 \r\n 16 \r\n"},
      {"", false, 14, "-1 \r\n 14 \r\n"},  // Cancel saves too
      {"Ann", true, 16, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + (c.ok ? " OK" : " Cancel"));
    QFile::remove(settings);
    G.FileName.clear();
    G.TextSize = 14;
    G.UserName = c.user;
    Menu& m = shownMenu();
    Options& o = forms::options();
    m.ComMaster_Click(2);
    whileModal(o, [&] { QTest::mouseClick(m.Command5, Qt::LeftButton); }, [&] {
      EXPECT_EQ(m.ChoicesBox(1)->isVisible(), true) << "the menus were closed first";
      EXPECT_TRUE(o.Option1(1)->isChecked());
      QTest::mouseClick(o.Option1(2), Qt::LeftButton, {}, QPoint(8, o.Option1(2)->height() / 2));
      QTest::mouseClick(c.ok ? o.Command1 : o.Command2, Qt::LeftButton);
    });
    EXPECT_EQ(G.TextSize, c.size);
    EXPECT_EQ(m.ChoicesHeading(15)->font().pointSizeF(), c.size == 16 ? 15 : 13);
    EXPECT_NEAR(tk::width(m.ChoicesBox(5)), c.size == 16 ? 2665 : 2225, 15);
    EXPECT_EQ(readFile(settings), c.file);
    // A learner's settings go to the user file instead.
    EXPECT_EQ(G.FileName, c.user[0] ? G.UsersPath + c.user + ".txt" : settings);
    forms::unloadAll();
  }
}

TEST_F(MenuTest, MaximisedTheMenuKeepsItsPlaceOnTheScreen) {
  Menu& m = shownMenu();
  // A place on the test screen, which is smaller than the menu.
  G.MenuLeft = 600;
  G.MenuTop = 450;
  m.MoveTo(600, 450);
  m.setState(tk::WindowState::Maximized);
  QTest::qWait(50);
  ASSERT_EQ(m.State(), tk::WindowState::Maximized);
  EXPECT_EQ(tk::left(m.Background(0)), 600);
  EXPECT_EQ(tk::top(m.Background(0)), 450);

  m.setState(tk::WindowState::Normal);
  QTest::qWait(50);
  EXPECT_EQ(QPoint(m.Left(), m.Top()), QPoint(600, 450));
  EXPECT_EQ(m.size(), QSize(tk::px(14025), tk::px(10510)));
  EXPECT_EQ(m.Background(0)->pos(), QPoint(0, 0));

  // A normal window cannot be resized, and its resize handler holds it to
  // its place.
  m.MoveTo(900, 750);
  m.resize(500, 300);
  QTest::qWait(20);
  EXPECT_EQ(m.size(), QSize(tk::px(14025), tk::px(10510)));
  EXPECT_EQ(m.minimumSize(), m.maximumSize());
  m.Resized();
  EXPECT_EQ(QPoint(m.Left(), m.Top()), QPoint(600, 450));

  // A minimised one is left alone.
  m.setState(tk::WindowState::Minimized);
  QTest::qWait(20);
  EXPECT_EQ(m.Background(0)->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace lx
