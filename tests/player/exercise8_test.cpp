// The halves-joining screen driven with the mouse: second parts joined to
// their first parts, refused drops, and one attempt in each check mode.
#include "player/exercise8.h"

#include "anigif/ucanigif.h"
#include "drag_support.h"

namespace lx::player {
namespace {

class Exercise8Test : public test::DragScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void pairs(int type, const QList<std::pair<QString, QString>>& ps) {
    G.ExerciseType = static_cast<i16>(type);
    G.QuestionCount = 0;
    for (const auto& [first, second] : ps) {
      ++G.QuestionCount;
      G.QuestionKind[G.QuestionCount] = 9;
      G.TextBefore[G.QuestionCount] = first;
      G.TextAfter[G.QuestionCount] = second;
    }
  }
  Exercise8& screen() { return start<Exercise8>(8); }
  // A point of the list in row r, just left of the second column.
  static QPoint leftOfColumn(Exercise8& e, int r) {
    return QPoint(tk::px(e.SecondColumnLeft) - 3, tk::px(r * e.board().rowHeight()) + 2);
  }
  static QPoint inColumn(Exercise8& e, int r) {
    return QPoint(tk::px(e.SecondColumnLeft + e.MaxSecondWidth) + 5, tk::px(r * e.board().rowHeight()) + 2);
  }
  // The column's left as the screen shows it, on whole pixels.
  static int column(Exercise8& e) { return tk::twips(tk::px(e.SecondColumnLeft)); }
  static int row(Exercise8& e, int k) { return tk::top(e.Label2(k)) / e.board().rowHeight(); }
};

TEST_P(Exercise8Test, OneAttemptJoiningTheHalves) {
  G.CheckImmediately = GetParam() ? -1 : 0;
  pairs(10, {{"un", "happy"}, {"re", "do"}, {"dis", "like"}});
  random.queue({0.9, 0.5, 0.1});  // "like", "do", "happy" down the column
  Exercise8& e = screen();
  EXPECT_EQ(G.ReturnTo, 8);
  EXPECT_EQ(e.Label2(2)->text(), "happy");
  EXPECT_EQ(G.LineSlot[1], 2);
  EXPECT_EQ(e.SecondColumnLeft, 2600);  // narrow pairs
  EXPECT_TRUE(e.ComCheck->isEnabled());
  EXPECT_FALSE(e.Label1(3)->isVisible());

  // "happy" left of the column in the row of "un": joined as one word.
  test::dragTo(e.Label2(2), e.Picture2, leftOfColumn(e, 0));
  EXPECT_EQ(tk::left(e.Label2(2)), tk::left(e.Label1(0)) + tk::width(e.Label1(0)));
  EXPECT_EQ(row(e, 2), 0);
  // Onto a first part, or onto another second part: nothing / back home.
  test::dragOnto(e.Label2(0), e.Label1(2));
  EXPECT_EQ(tk::left(e.Label2(0)), column(e));
  test::dragOnto(e.Label2(1), e.Label2(2));
  EXPECT_EQ(row(e, 1), 1);
  EXPECT_EQ(tk::left(e.Label2(1)), column(e));
  // "like" into the column of row 2, then refused by the row of "un",
  // which already has a joined part: back to row 2.
  test::dragTo(e.Label2(0), e.Picture2, inColumn(e, 1));
  EXPECT_EQ(row(e, 0), 1);
  test::dragTo(e.Label2(0), e.Picture2, leftOfColumn(e, 0));
  EXPECT_EQ(row(e, 0), 1);
  EXPECT_EQ(tk::left(e.Label2(0)), column(e));

  Score score = checkAndTryAgain(e.ComCheck);
  EXPECT_EQ(score.line, "You got 2 correct out of 3");
  EXPECT_TRUE(score.review);
  EXPECT_EQ(G.ItemCorrect[2], -1);  // "do" right in its row's column
  EXPECT_EQ(G.ItemCorrect[3], 0);
  EXPECT_TRUE(played(GetParam() ? "wrong2.wav" : "uhu.wav"));
  EXPECT_EQ(tk::left(e.Label2(2)), tk::left(e.Label1(0)) + tk::width(e.Label1(0)));  // kept

  test::dragTo(e.Label2(0), e.Picture2, leftOfColumn(e, 2));
  score = checkAndTryAgain(e.ComCheck);
  EXPECT_EQ(score.line, "Well done! All correct.");
  EXPECT_FALSE(score.review);
  EXPECT_EQ(G.BestScore[2], 3);
  // Full marks: " Try again" deals a new shuffle.
  EXPECT_EQ(tk::left(e.Label2(0)), column(e));
  EXPECT_EQ(tk::left(e.Label2(2)), column(e));
}

INSTANTIATE_TEST_SUITE_P(BothModes, Exercise8Test, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Immediate" : "AtTheEnd"; });

class Exercise8LayoutTest : public Exercise8Test {};

TEST_F(Exercise8LayoutTest, TwoWordsJoinWithAGapAndEqualHalvesCountOnce) {
  pairs(11, {{"Look", "out"}, {"Get", "out"}});
  random.queue({0.1, 0.6});  // each in its own row
  Exercise8& e = screen();
  test::dragTo(e.Label2(0), e.Picture2, leftOfColumn(e, 0));
  EXPECT_EQ(tk::left(e.Label2(0)), tk::left(e.Label1(0)) + tk::width(e.Label1(0)) + 60);
  // The second "out" dropped into the first row's column too.
  test::dragTo(e.Label2(1), e.Picture2, inColumn(e, 0));
  EXPECT_EQ(checkAndTryAgain(e.ComCheck).line, "You got 1 correct out of 2");
}

TEST_F(Exercise8LayoutTest, OnePairGetsItsOwnRow) {
  pairs(10, {{"sun", "shine"}});
  Exercise8& e = screen();
  EXPECT_EQ(tk::height(e.Picture2), e.board().rowHeight());
  EXPECT_EQ(tk::height(e.TextFrame), e.board().rowHeight() + 120);
}

}  // namespace
}  // namespace lx::player
