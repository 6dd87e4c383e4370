// The review windows: the rows of the questions that did not score, the
// pictures they borrow from their page group, and their navigation.
#include "player/review_screen.h"

#include <QApplication>
#include <QTest>
#include <functional>

#include "player/rules/viewer_rules.h"
#include "viewer_test_support.h"

namespace lx {
namespace {

using player::ReviewScreen;

class ReviewScreenTest : public test::ViewerTest {
 protected:
  // 1 (red picture) joins 2 joins 3; 4 (blue picture, stretched) joins 5;
  // 6 stands alone.
  void groups() {
    G.ExerciseType = 0;
    gap(1, "My sister", "works", "in a hospital.", true);
    gap(2, "They", "live", "near the station.", true);
    gap(3, "He", "watches", "television.");
    gap(4, "Water", "boils", "at 100 degrees.", true);
    gap(5, "We", "go", "swimming.");
    gap(6, "Cats", "don't like", "water.");
    picture(1, Qt::red, {40, 30}, false);
    picture(4, Qt::blue, {40, 30}, true);
    G.StretchPicture[2] = -1;  // left over: question 2 has no picture of its own
    G.ItemCorrect = {};
  }
};

TEST_F(ReviewScreenTest, ListsWhatDidNotScoreWithTheGroupsPictures) {
  groups();
  G.ItemCorrect[1] = G.ItemCorrect[4] = -1;
  soundFile(5);
  ReviewScreen& v = review(1);
  EXPECT_EQ(v.LastRow, 3);
  EXPECT_EQ((std::vector<int>(v.RowQuestion.begin(), v.RowQuestion.begin() + 4)), (std::vector<int>{2, 3, 5, 6}));
  EXPECT_EQ(test::rowText(v, 0), viewer::ReviewSentence(G, 2));
  EXPECT_EQ(shownRows(v), QList<int>{0});
  EXPECT_TRUE(v.ComNext->isEnabled());
  EXPECT_FALSE(v.ComBack->isEnabled());

  // Question 2 shows its owner's picture, as the owner has it: not stretched.
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  EXPECT_FALSE(v.Image1->Stretch());
  EXPECT_EQ(tk::width(v.Image1), 600);

  click(v.ComNext);
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  // Question 5 borrows the stretched picture of 4, which is not listed.
  click(v.ComNext);
  EXPECT_EQ(pictureColour(v), QColor(Qt::blue));
  EXPECT_TRUE(v.Image1->Stretch());
  EXPECT_EQ(tk::width(v.Image1), test::snapped(3225));
  EXPECT_EQ(sound.played, QStringList{soundOf(5)});
  click(v.ComNext);
  EXPECT_FALSE(pictureColour(v).isValid());
  EXPECT_FALSE(v.ComNext->isEnabled());
  EXPECT_EQ(test::redRows(v), QList<int>{3});
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ReviewScreenTest, AMissingOwnerPictureIsReportedOnce) {
  groups();
  G.ItemCorrect[1] = -1;
  QFile::remove(G.ExerciseFolder + "Fixture Picture 1.bmp");
  ReviewScreen& v = review(1);
  EXPECT_EQ(dialogs.messages, QStringList{"Picture file not found"});
  EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"});
  click(v.ComNext);  // question 3, the same owner
  click(v.ComBack);
  click(v.rows().row(1));
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_FALSE(pictureColour(v).isValid());
}

TEST_F(ReviewScreenTest, ARowClickShowsThatRowAlone) {
  groups();
  G.ItemCorrect[4] = -1;
  ReviewScreen& v = review(1);
  click(v.ComNext);
  click(v.ComNext);
  click(v.ComNext);
  ASSERT_EQ(v.CurrentRow, 3);  // question 5
  click(v.rows().row(1));
  EXPECT_EQ(v.CurrentRow, 1);
  EXPECT_EQ(test::redRows(v), QList<int>{1});
  EXPECT_EQ(pictureColour(v), QColor(Qt::red));
  EXPECT_TRUE(v.ComBack->isEnabled());
  EXPECT_TRUE(v.ComNext->isEnabled());
  EXPECT_TRUE(v.ComNext->hasFocus());
  EXPECT_EQ(shownRows(v), (QList<int>{0, 1, 2, 3}));
}

// Next turns itself off at the last row, and the focus must not land on
// Close, where the Space that went on through the rows would close the review.
TEST_F(ReviewScreenTest, AtTheLastRowTheFocusStaysOffClose) {
  struct Way {
    const char* name;
    std::function<void(ReviewScreen&)> toLastRow;
  };
  const std::vector<Way> ways = {
      {"Space on Next",
       [](ReviewScreen& v) {
         for (int i = 0; i < 10 && v.ComNext->isEnabled(); ++i)
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
       }},
      {"Down arrow",
       [](ReviewScreen& v) {
         for (int i = 0; i < 10 && v.ComNext->isEnabled(); ++i) QTest::keyClick(&v, Qt::Key_Down);
       }},
      {"a click on the last row", [](ReviewScreen& v) {
         click(v.ComNext);
         click(v.ComNext);
         click(v.ComBack);
         ASSERT_TRUE(v.ComNext->hasFocus());
         click(v.rows().row(v.LastRow));
       }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    groups();
    ReviewScreen& v = review(1);
    QApplication::setActiveWindow(&v);
    ASSERT_EQ(v.LastRow, 5);
    ASSERT_TRUE(v.ComNext->hasFocus());
    way.toLastRow(v);
    EXPECT_EQ(v.CurrentRow, v.LastRow);
    EXPECT_FALSE(v.ComNext->isEnabled());
    EXPECT_FALSE(v.ComStop->hasFocus());
    // Should Space close it, the way back leads to a screen that asks nothing.
    G.ReturnTo = 1;
    ExerciseScreen& caller = *forms::exerciseScreen(1);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Space);
    caller.TimerReport.setEnabled(false);
    caller.Hide();
    EXPECT_TRUE(v.isVisible()) << "Space closed the review";
    if (!v.isVisible()) continue;
    // The arrow keys still step back through the rows.
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(v.CurrentRow, v.LastRow - 1);
    v.Hide();
  }
}

TEST_F(ReviewScreenTest, OneWrongSentenceHasNeitherBackNorNext) {
  G.ExerciseType = 9;
  G.QuestionCount = 2;
  for (int q : {1, 2}) {
    G.QuestionKind[q] = 8;
    G.TextBefore[q] = "The cat sat";
    G.Sentence[q] = "on";
    G.TextAfter[q] = "the mat.";
  }
  G.ItemCorrect[1] = -1;
  ReviewScreen& v = review(3);
  EXPECT_EQ(v.LastRow, 0);
  EXPECT_FALSE(v.ComNext->isEnabled());
  EXPECT_FALSE(v.ComBack->isEnabled());
  click(v.rows().row(0));
  EXPECT_FALSE(v.ComNext->isEnabled());
  EXPECT_FALSE(v.ComBack->isEnabled());
}

TEST_F(ReviewScreenTest, ReturnsToTheExerciseScreenOfTheAttempt) {
  G.ExerciseType = 8;
  G.QuestionCount = 1;
  G.QuestionKind[1] = 7;
  G.TextBefore[1] = "What is the capital city of Wales?";
  G.Sentence[1] = "Cardiff";
  ExerciseScreen& screen = *forms::exerciseScreen(6);
  G.ReturnTo = 6;
  ReviewScreen& v = review(2);
  v.setState(tk::WindowState::Maximized);
  EXPECT_EQ(test::rowText(v, 0), QString("What is the capital city of Wales?\n(Cardiff)"));
  click(v.ComStop);
  EXPECT_TRUE(screen.TimerReport.Enabled());
  screen.TimerReport.setEnabled(false);
  EXPECT_TRUE(screen.isVisible());
  EXPECT_EQ(screen.State(), tk::WindowState::Maximized);
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(test::rowText(v, 0).isEmpty());
}

}  // namespace
}  // namespace lx
