// A viewer opened by the score dialog of a real exercise screen, and the way
// back to that dialog.
#include <QTest>

#include "player/exercise1.h"
#include "player/review_screen.h"
#include "player_fixture.h"

namespace lx::player {
namespace {

class ViewerRoundTrip : public test::PlayerTest {};

TEST_F(ViewerRoundTrip, TheReviewComesBackToTheScoreDialogWithTryAgain) {
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.");
  typed(2, "You", "are", "there.");
  auto& e = start<Exercise1>(1);
  e.setState(tk::WindowState::Maximized);
  for (int q : {1, 2}) {
    e.Text1(q - 1)->setFocus();
    QTest::keyClicks(e.Text1(q - 1), q == 1 ? "is" : "are");
  }
  chooseOnScoreDialog(2);  // " See which ones were wrong"
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);

  auto* review = dynamic_cast<ReviewScreen*>(forms::reviewScreen(1));
  ASSERT_NE(review, nullptr);
  ASSERT_TRUE(test::waitUntil([&] { return review->isVisible() && !review->Timer1.Enabled(); }));
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(review->State(), tk::WindowState::Maximized);
  EXPECT_EQ(review->LastRow, 0);
  EXPECT_EQ(review->rows().row(0)->property("text").toString(), QString("I am here."));

  bool tryAgainSelected = false;
  onScoreDialog([&](ScoreDialog& d) {
    tryAgainSelected = d.Option1->isChecked();
    QTest::mouseClick(d.Command1, Qt::LeftButton);
  });
  QTest::mouseClick(review->ComStop, Qt::LeftButton);
  EXPECT_FALSE(review->isVisible());
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.State(), tk::WindowState::Maximized);
  ASSERT_TRUE(test::waitUntil([&] { return tryAgainSelected; }));
  // Try again after a review starts the exercise afresh.
  EXPECT_TRUE(test::waitUntil([&] { return e.Text1(0)->text().isEmpty(); }));
}

}  // namespace
}  // namespace lx::player
