#include "player/exercise6.h"

#include <QApplication>

#include "screens_fixture.h"
#include "toolkit/twips.h"

namespace lx::player {
namespace {

class Exercise6Test : public test::ScreensTest {
 protected:
  Exercise6& screen() { return start<Exercise6>(6); }
};

TEST_F(Exercise6Test, JoinedQuestionsShareAPageWithGapsBetweenThem) {
  G.ExerciseType = 8;
  ask(1, "What is the capital of Scotland?", {"Glasgow", "Edinburgh", "Dundee", "Aberdeen"}, 1, true);
  ask(2, "What is the capital of Wales?", {"Cardiff", "Swansea"}, 0, true);
  ask(3, "What is the capital of Northern Ireland?", {"Dublin", "Belfast", "Derry"}, 1);
  ask(4, "Which country has a red dragon on its flag?", {"Wales", "Scotland"}, 0);
  for (int size : {12, 14, 16, 17}) {
    G.TextSize = static_cast<i16>(size);
    Exercise6& e = screen();
    EXPECT_EQ(G.ReturnTo, 6);
    const int step = size * 25 + 65;
    EXPECT_NEAR(tk::height(e.OptionFrame(1)), 2 * step + 60, 15) << size;
    EXPECT_FALSE(e.Option3(1)->isVisibleTo(e.OptionFrame(1)));
    EXPECT_TRUE(e.Option4(0)->isVisibleTo(e.OptionFrame(0)));
    for (int r = 1; r < 3; ++r)
      EXPECT_NEAR(tk::top(e.QuestionBox(r)),
                  tk::top(e.QuestionBox(r - 1)) + tk::height(e.QuestionBox(r - 1)) + size * 15 - 150, 15)
          << size;
    EXPECT_NEAR(tk::top(e.OptionFrame(0)), tk::height(e.Label1(0)) + 60, 15);
    EXPECT_EQ(e.QuestionNumber->text(), "1 of 4");
    EXPECT_NEAR(tk::left(e.QuestionNumber) + tk::width(e.QuestionNumber), 11025, 15);
  }
  Exercise6& e = screen();
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.QuestionNumber->text(), "4 of 4");
  EXPECT_TRUE(e.QuestionBox(3)->isVisible());
  EXPECT_FALSE(e.QuestionBox(0)->isVisible());
}

TEST_F(Exercise6Test, ImmediateAttemptScoredAndReviewed) {
  G.ExerciseType = 8;
  ask(1, "Who is the patron saint of Wales?", {"Saint George", "Saint David"}, 1);
  ask(2, "On which date is Saint Patrick's Day?", {"1 March", "17 March", "23 April"}, 1, true);
  ask(3, "Which country has the most people?", {"England", "Scotland", "Wales"}, 0);
  Exercise6& e = screen();
  EXPECT_FALSE(e.ComCheck->isEnabled());
  click(e.Option1(0));  // wrong
  ASSERT_TRUE(e.ComCheck->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinWrong"));
  click(e.Option2(0));
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_EQ(G.Score, 0);
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  // The first of two questions of the last page: Check waits, the focus
  // stays on the page.
  click(e.Option2(1));
  EXPECT_FALSE(e.ComCheck->isEnabled());
  EXPECT_TRUE(e.Background->hasFocus());
  click(e.Option1(2));
  ReviewScreen* review = reviewAfter([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, 2);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(G.ItemCorrect[1], 0);
  EXPECT_EQ(listed(*review), QList<int>{1});
  closeReview(*review);
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.checks.ChosenOption[1] == -1; }));
  EXPECT_FALSE(e.Option2(1)->isChecked());
}

TEST_F(Exercise6Test, EndModeAttemptScoredAndReviewed) {
  G.CheckImmediately = 0;
  G.ExerciseType = 8;
  ask(1, "What is the capital of Scotland?", {"Glasgow", "Edinburgh"}, 1);
  ask(2, "What is the capital of Wales?", {"Cardiff", "Swansea"}, 0);
  ask(3, "Which flower stands for Scotland?", {"The rose", "The thistle", "The daffodil", "The shamrock"}, 1);
  Exercise6& e = screen();
  click(e.Option2(0));
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  click(e.Option2(1));  // wrong
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  click(e.Option4(2));  // wrong
  ASSERT_TRUE(e.ComCheck->isEnabled());
  ReviewScreen* review = reviewAfter([&] { QTest::mouseClick(e.ComCheck, Qt::LeftButton); }, 2);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 1);
  EXPECT_EQ(listed(*review), (QList<int>{2, 3}));
  closeReview(*review);
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.checks.ChosenOption[0] == -1; }));
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 3");
}

TEST_F(Exercise6Test, TallPageScrollsByItsOwnSteps) {
  G.ExerciseType = 8;
  G.TextSize = 17;
  for (int q = 1; q <= 20; ++q) ask(q, "Which one?", {"This one", "That one", "The other", "None"}, 0, q < 20);
  Exercise6& e = screen();
  EXPECT_GT(e.VScroll1->maximum(), 32767);
  ASSERT_TRUE(e.VScroll1->isVisible());
  EXPECT_NEAR(tk::left(e.VScroll1), tk::left(e.TextFrame) + tk::width(e.TextFrame) + 120, 15);
  // No cap: the end of the page can be reached however tall it is.
  EXPECT_NEAR(e.VScroll1->maximum(), tk::height(e.Picture2) - tk::height(e.TextFrame), 15);
  QTest::keyClick(&e, Qt::Key_PageDown);
  EXPECT_EQ(e.VScroll1->value(), 5295);
  QTest::keyClick(&e, Qt::Key_Up);
  EXPECT_EQ(e.VScroll1->value(), 5295 - 600);
  QTest::keyClick(&e, Qt::Key_End);
  EXPECT_NEAR(tk::top(e.Picture2), 120 - e.VScroll1->maximum(), 15);
}

TEST_F(Exercise6Test, ALongQuestionShrinksWithItsAnswers) {
  G.TextSize = 17;
  G.ExerciseType = 8;
  ask(1, QString("Which of these is right? ").repeated(5), {"This one", "That one"}, 0);
  Exercise6& e = screen();
  const double points = e.Label1(0)->font().pointSizeF();
  EXPECT_LT(points, 17);
  EXPECT_EQ(e.Option1(0)->font().pointSizeF(), points);
  EXPECT_LE(tk::textWidth(e.Label1(0)->font(), points, G.TextBefore[1]) + 510, tk::width(e.TextFrame));
}

}  // namespace
}  // namespace lx::player
