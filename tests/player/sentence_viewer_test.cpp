// The frame every reading and review window shares, driven through
// ShowText1 with clicks and keys: the reveal, Back and Next, the scroll bar,
// the read mark, the return to the caller and the end of the program.
#include "player/sentence_viewer.h"

#include <QTest>

#include "app/menu.h"
#include "player/one_line_rows.h"
#include "viewer_test_support.h"
#include "windows/message_form.h"
#include "windows/modal_script.h"

namespace lx {
namespace {

using player::ReadingScreen;

class SentenceViewerTest : public test::ViewerTest {};

TEST_F(SentenceViewerTest, RevealsOneRowAtATimeWithPictureAndSound) {
  gap(1, "My sister", "works", "in a hospital.", true);
  gap(2, "They", "live", "near the station.");
  gap(3, "Water", "boils", "at 100 degrees.");
  G.ExerciseType = 0;
  picture(1, Qt::red);
  picture(3, Qt::blue, {60, 40});
  soundFile(1);
  soundFile(3);

  ReadingScreen& v = reading(1);
  EXPECT_EQ(shownRows(v), QList<int>{0});
  EXPECT_EQ(test::redRows(v), QList<int>{0});
  EXPECT_FALSE(v.Picture1->isHidden());
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  EXPECT_EQ(sound.played, QStringList{soundOf(1)});
  EXPECT_EQ(G.SentenceSoundFile, soundOf(1));
  EXPECT_FALSE(v.ComBack->isEnabled());
  EXPECT_TRUE(v.ComNext->hasFocus());

  // Question 2 is joined to 1: its picture stays; it has no sound.
  click(v.ComNext);
  EXPECT_EQ(shownRows(v), (QList<int>{0, 1}));
  EXPECT_EQ(test::redRows(v), QList<int>{1});
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  EXPECT_EQ(sound.played.size(), 1);

  // Question 3 begins a page group with its own picture, placed at its size
  // in the middle of the frame.
  click(v.ComNext);
  EXPECT_EQ(test::redRows(v), QList<int>{2});
  EXPECT_EQ(pictureColour(v), QColor(Qt::blue));
  EXPECT_EQ(tk::width(v.Image1), 900);
  EXPECT_EQ(tk::left(v.Image1), test::snapped(15 + (3225 - 900) / 2));
  EXPECT_EQ(sound.played.last(), soundOf(3));
  EXPECT_FALSE(v.ComNext->isEnabled());
  EXPECT_TRUE(v.ComStop->hasFocus());
  EXPECT_EQ(test::rowText(v, 2), QString("Water boils at 100 degrees."));

  // Back replays the row before; the rows after it stay shown.
  click(v.ComBack);
  EXPECT_EQ(shownRows(v), (QList<int>{0, 1, 2}));
  EXPECT_EQ(test::redRows(v), QList<int>{1});
  EXPECT_TRUE(v.ComNext->isEnabled());
  EXPECT_TRUE(v.ComBack->isEnabled());
}

TEST_F(SentenceViewerTest, ArrowKeysMoveOnlyWhereTheButtonsCould) {
  sentences(3);
  ReadingScreen& v = reading(1);
  QTest::keyClick(&v, Qt::Key_Up);  // Back is disabled at the first row
  EXPECT_EQ(v.CurrentSentence, 1);
  QTest::keyClick(&v, Qt::Key_Down);
  QTest::keyClick(&v, Qt::Key_Down);
  EXPECT_EQ(v.CurrentSentence, 3);
  QTest::keyClick(&v, Qt::Key_Down);  // Next is disabled at the last
  EXPECT_EQ(v.CurrentSentence, 3);
  EXPECT_EQ(shownRows(v), (QList<int>{0, 1, 2}));
  QTest::keyClick(&v, Qt::Key_Up);
  EXPECT_EQ(v.CurrentSentence, 2);
  EXPECT_EQ(test::redRows(v), QList<int>{1});
}

TEST_F(SentenceViewerTest, AOneQuestionExerciseHasNeitherBackNorNext) {
  sentences(1);
  ReadingScreen& v = reading(1);
  EXPECT_FALSE(v.ComNext->isEnabled());
  EXPECT_FALSE(v.ComBack->isEnabled());
}

TEST_F(SentenceViewerTest, ARowClickShowsItsPageGroupsPictureFirst) {
  gap(1, "It", "is", "a cat.", true);
  gap(2, "It", "is", "black.");
  gap(3, "It", "is", "a dog.");
  picture(1, Qt::red);
  picture(3, Qt::blue);
  soundFile(1);
  soundFile(2);
  ReadingScreen& v = reading(1);
  click(v.ComNext);
  click(v.ComNext);
  ASSERT_EQ(pictureColour(v), QColor(Qt::blue));
  sound.played.clear();

  click(v.rows().row(1));
  EXPECT_EQ(v.CurrentSentence, 2);
  EXPECT_EQ(test::redRows(v), QList<int>{1});
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  EXPECT_EQ(sound.played, (QStringList{soundOf(1), soundOf(2)}));
  EXPECT_TRUE(v.ComBack->isEnabled());
  EXPECT_TRUE(v.ComNext->hasFocus());
}

TEST_F(SentenceViewerTest, AMissingPictureIsReportedOnce) {
  sentences(2);
  picture(1, Qt::red, {40, 30}, true, false);
  soundFile(1);
  ReadingScreen& v = reading(1);
  EXPECT_EQ(dialogs.messages, QStringList{"Picture file not found"});
  EXPECT_EQ(dialogs.titles, QStringList{""}) << "the box has an empty title";
  EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"});
  EXPECT_EQ(G.HasPicture[1], 0);
  EXPECT_EQ(G.StretchPicture[1], 0);
  click(v.ComNext);
  click(v.ComBack);
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(sound.played.last(), soundOf(1));
}

TEST_F(SentenceViewerTest, ALongPageScrollsWithNextAndBack) {
  G.TextSize = 12;
  sentences(15);
  picture(1, Qt::red);
  ReadingScreen& v = reading(1);
  ASSERT_FALSE(v.VScroll1->isHidden());
  EXPECT_EQ(tk::height(v.TextFrame), 4290);
  EXPECT_EQ(v.VScroll1->maximum(), 15 * 390 - 60 - 4290 + 90);
  EXPECT_GE(v.VScroll1->singleStep(), 1);
  for (int i = 0; i < 14; ++i) click(v.ComNext);
  // The last row ends at the frame's bottom edge.
  EXPECT_EQ(v.VScroll1->value(), v.VScroll1->maximum());
  EXPECT_EQ(tk::top(v.Picture2), -v.VScroll1->maximum());
  for (int i = 0; i < 14; ++i) click(v.ComBack);
  EXPECT_EQ(v.VScroll1->value(), 0);
  EXPECT_EQ(tk::top(v.Picture2), 0);
}

TEST_F(SentenceViewerTest, ABarWithNothingToScrollIsHidden) {
  G.TextSize = 14;
  sentences(11);
  picture(1, Qt::red);
  ReadingScreen& v = reading(1);
  EXPECT_TRUE(v.VScroll1->isHidden());
  for (int i = 0; i < 10; ++i) click(v.ComNext);
  EXPECT_EQ(tk::top(v.Picture2), 0);
}

TEST_F(SentenceViewerTest, MarksTheExerciseAsReadAfterTenSeconds) {
  sentences(2);
  ReadingScreen& v = reading(1);
  EXPECT_TRUE(v.TimerRead.Enabled());
  EXPECT_EQ(v.TimerRead.Interval(), 10000);
  v.TimerRead.setInterval(20);  // the ten seconds, shortened
  ASSERT_TRUE(test::waitUntil([] { return G.ReadText[2] == -1; }));
  EXPECT_FALSE(v.TimerRead.Enabled());
}

TEST_F(SentenceViewerTest, ClosedBeforeTenSecondsLeavesNoReadMark) {
  sentences(2);
  ReadingScreen& v = reading(1);
  v.TimerRead.setInterval(60);
  click(v.ComStop);
  forms::menu().Timer2.setEnabled(false);
  QTest::qWait(120);
  EXPECT_EQ(G.ReadText[2], 0);
  EXPECT_FALSE(v.TimerRead.Enabled());
}

TEST_F(SentenceViewerTest, CloseReturnsToTheMenuInTheViewersState) {
  sentences(2);
  G.CheckImmediately = -1;
  G.ReturnTo = 0;
  ReadingScreen& v = reading(1);
  v.setState(tk::WindowState::Maximized);
  Menu& menu = forms::menu();
  click(v.ComStop);
  // Checked before the event loop runs the menu's timers.
  EXPECT_TRUE(menu.Timer2.Enabled());
  EXPECT_TRUE(menu.TimerTobbinStop.Enabled());
  EXPECT_EQ(menu.TimerTobbinStop.Interval(), 20);
  menu.Timer2.setEnabled(false);
  menu.TimerTobbinStop.setEnabled(false);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.State(), tk::WindowState::Maximized);
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(static_cast<player::OneLineRows&>(v.rows()).TextLabel(0)->Caption().isEmpty());
}

TEST_F(SentenceViewerTest, CloseReturnsToTheExerciseScreenThatOpenedIt) {
  sentences(2);
  ExerciseScreen& screen = *forms::exerciseScreen(4);
  G.ReturnTo = 4;
  ReadingScreen& v = reading(1);
  click(v.ComStop);
  EXPECT_TRUE(screen.TimerReport.Enabled());
  screen.TimerReport.setEnabled(false);
  EXPECT_TRUE(screen.isVisible());
  EXPECT_EQ(screen.State(), tk::WindowState::Normal);
  EXPECT_FALSE(forms::menuLoaded() && forms::menu().isVisible());
  EXPECT_FALSE(v.isVisible());
}

TEST_F(SentenceViewerTest, ClosingInTheEndModeEndsAtOnce) {
  sentences(1);
  ReadingScreen& v = reading(1);
  v.close();
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(SentenceViewerTest, ClosingInTheImmediateModeSaysGoodbyeFirst) {
  sentences(1);
  G.CheckImmediately = -1;
  ReadingScreen& v = reading(1);
  random.queue({0.6});  // goodbye 3
  sound.played.clear();
  v.close();
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(endCalls, 0);
  EXPECT_EQ(G.FileName, QString("goodbye3.wav"));
  EXPECT_EQ(sound.played, QStringList{G.SoundPath + "goodbye3.wav"});
  EXPECT_EQ(v.TimerEnd.Interval(), 2100);
  v.close();  // a second close while the goodbye plays changes nothing
  EXPECT_EQ(sound.played.size(), 1);
  v.TimerEnd.setInterval(10);
  EXPECT_TRUE(test::waitUntil([this] { return endCalls == 1; }));
  EXPECT_FALSE(v.TimerEnd.Enabled());
}

TEST_F(SentenceViewerTest, ClosingWithUnprintedWorkAsksFirst) {
  sentences(1);
  G.HasWorkToReport = -1;
  ReadingScreen& v = reading(1);
  MessageForm& prompt = forms::messageForm();
  const struct {
    const char* answer;
    bool immediate;
    int ends;
    std::size_t printed;
  } cases[] = {{"Cancel", true, 0, 0}, {"No", false, 1, 0}, {"Yes", true, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    G.CheckImmediately = c.immediate ? -1 : 0;
    G.ReportPrinted = 0;
    endCalls = 0;
    sound.played.clear();
    v.ShowModeless();
    test::ModalScript script;
    script.then(prompt, [&] {
      EXPECT_EQ(prompt.Label1->font().pointSizeF(), G.TextSize);
      QTest::mouseClick(c.answer[0] == 'Y'   ? prompt.ComYes
                        : c.answer[0] == 'N' ? prompt.ComNo
                                             : prompt.ComCancel,
                        Qt::LeftButton);
    });
    v.close();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(endCalls, c.ends);
    EXPECT_EQ(printed.documents.size(), c.printed);
    if (c.answer[0] == 'C') {
      EXPECT_TRUE(v.isVisible());
      EXPECT_TRUE(sound.played.isEmpty());
    }
    if (c.answer[0] == 'Y') {
      EXPECT_TRUE(v.isVisible()) << "open while it says goodbye";
      EXPECT_TRUE(sound.played.back().startsWith(G.SoundPath + "goodbye"));
      v.TimerEnd.setEnabled(false);
    }
  }
}

TEST_F(SentenceViewerTest, WorksWithoutItsBackgroundPictures) {
  sentences(2);  // the program folder has no Images
  ReadingScreen& v = reading(1);
  EXPECT_TRUE(v.Background->Picture().isNull());
  EXPECT_EQ(v.Background->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  click(v.ComNext);
  EXPECT_EQ(shownRows(v), (QList<int>{0, 1}));
}

TEST_F(SentenceViewerTest, TakesTheMenusPlaceAndKeepsThePageWhenMaximised) {
  G.MenuLeft = 600;
  G.MenuTop = 300;
  sentences(1);
  test::PlaceWhenMade place(forms::readingScreen(1));
  ReadingScreen& v = reading(1);
  ASSERT_TRUE(place.made.has_value()) << "placed before it is made on screen";
  EXPECT_EQ(tk::twips(place.made->x()), 600);
  EXPECT_EQ(tk::twips(place.made->y()), 300);
  EXPECT_EQ(v.Left(), 600);
  EXPECT_EQ(v.Top(), 300);
  EXPECT_EQ(tk::width(&v), 14085);
  EXPECT_EQ(tk::left(v.Background), test::snapped(1400));
  v.setState(tk::WindowState::Maximized);
  EXPECT_EQ(tk::left(v.Background), test::snapped(2000));
  EXPECT_EQ(tk::top(v.Background), test::snapped(1470));
  v.setState(tk::WindowState::Normal);
  EXPECT_EQ(tk::left(v.Background), test::snapped(1400));
}

TEST_F(SentenceViewerTest, TheTitleShrinksToItsBox) {
  sentences(1);
  G.ExerciseTitle = QString("A very long title of an exercise that goes on and on").repeated(3);
  ReadingScreen& v = reading(1);
  EXPECT_LT(v.FileNameBox->font().pointSizeF(), G.TextSize - 1);
  EXPECT_GE(v.FileNameBox->font().pointSizeF(), 6);
  EXPECT_EQ(v.FileNameBox->Caption(), "  " + G.ExerciseTitle + "  ");
  EXPECT_EQ(tk::height(v.FileNameBox), 330);
}

}  // namespace
}  // namespace lx
