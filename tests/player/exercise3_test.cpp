// The line-order screen driven with the mouse: lines dragged onto lines and
// onto the empty part of a row, checked in both modes.
#include "player/exercise3.h"

#include "anigif/ucanigif.h"
#include "drag_support.h"

namespace lx::player {
namespace {

class Exercise3Test : public test::DragScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void lines(const QStringList& ls) {
    G.ExerciseType = 5;
    G.QuestionCount = 0;
    for (const QString& l : ls) {
      ++G.QuestionCount;
      G.QuestionKind[G.QuestionCount] = 5;
      G.Sentence[G.QuestionCount] = l;
    }
  }
  Exercise3& screen() { return start<Exercise3>(3); }
  // The captions row by row, as the labels stand on the screen.
  static QStringList shown(Exercise3& e) {
    QStringList s;
    for (int r = 0; r < e.rows(); ++r)
      for (int k = 0; k < e.rows(); ++k)
        if (tk::top(e.Label1(k)) == r * e.rowHeight()) s << e.Label1(k)->text();
    return s;
  }
};

const QStringList kText{"First I get up.", "Then I wash.", "Then I eat.", "Last I go out."};

TEST_P(Exercise3Test, OneAttemptDraggedIntoOrder) {
  G.CheckImmediately = GetParam() ? -1 : 0;
  lines(kText);
  random.queue({0.9, 0.6, 0.3, 0.1});  // dealt in reverse
  Exercise3& e = screen();
  EXPECT_EQ(G.ReturnTo, 3);
  EXPECT_EQ(shown(e), (QStringList{kText[3], kText[2], kText[1], kText[0]}));
  EXPECT_EQ(G.LineSlot[1], 3);
  EXPECT_TRUE(e.ComCheck->isEnabled());  // checkable at once
  EXPECT_FALSE(e.QuestionNumber->isVisible());
  EXPECT_FALSE(e.Label1(4)->isVisible());
  EXPECT_EQ(tk::height(e.Picture2), 4 * e.rowHeight());

  // The first line (row 4) onto the line of row 1: rows 1 to 3 move down.
  QTest::mousePress(e.Label1(3), Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(e.Label1(0), QPoint(10, 5));
  EXPECT_EQ(tk::DragOutlinePos(), e.Label1(0)->mapTo(&e, QPoint(6, 1)));  // the outline follows
  QTest::mouseRelease(e.Label1(0), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(shown(e), (QStringList{kText[0], kText[3], kText[2], kText[1]}));
  // The second line onto the empty part of row 2, right of the shorter line.
  test::dragTo(e.Label1(2), e.Picture2, test::pixels(e.MaxLineWidth + 200, e.rowHeight() + 30));
  EXPECT_EQ(shown(e), (QStringList{kText[0], kText[1], kText[3], kText[2]}));
  // A drop outside the list changes nothing.
  test::dragOnto(e.Label1(0), e.ComMenu);
  EXPECT_EQ(shown(e), (QStringList{kText[0], kText[1], kText[3], kText[2]}));

  Score score = checkAndTryAgain(e.ComCheck);
  EXPECT_EQ(score.line, "You got 2 correct out of 4");
  EXPECT_FALSE(score.review);  // never offered on this screen
  EXPECT_EQ(G.ItemCorrect[1], -1);
  EXPECT_EQ(G.ItemCorrect[3], 0);
  if (GetParam()) {
    EXPECT_TRUE(played("wrong2.wav"));
    EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif");  // back to idle after " Try again"
  } else {
    EXPECT_TRUE(played("uhu.wav"));
  }
  // " Try again" kept the lines where they stood, in both modes.
  EXPECT_EQ(shown(e), (QStringList{kText[0], kText[1], kText[3], kText[2]}));

  // The line of row 3 onto row 4: the line there moves up.
  test::dragOnto(e.Label1(0), e.Label1(1));
  EXPECT_EQ(shown(e), kText);
  sound.played.clear();
  score = checkAndTryAgain(e.ComCheck, {0.1, 0.3, 0.6, 0.9});
  EXPECT_EQ(score.line, "Well done! All correct.");
  EXPECT_EQ(G.BestScore[2], 4);
  EXPECT_EQ(G.Attempts[2], 2);
  if (GetParam()) {
    EXPECT_EQ(e.happyAnimation(), "TobbinHappy2.gif");
  } else {
    EXPECT_TRUE(played("success1.wav"));
  }
  // After full marks " Try again" deals the lines anew.
  EXPECT_EQ(G.LineSlot[1], 0);
  EXPECT_EQ(G.Score, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, Exercise3Test, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Immediate" : "AtTheEnd"; });

class Exercise3LayoutTest : public Exercise3Test {};

TEST_F(Exercise3LayoutTest, OneLineGetsItsOwnRowAndADropOnItselfChangesNothing) {
  lines({"Only this line."});
  Exercise3& e = screen();
  EXPECT_EQ(tk::height(e.Picture2), e.rowHeight());
  EXPECT_EQ(tk::height(e.TextFrame), e.rowHeight() + 120);
  test::dragOnto(e.Label1(0), e.Label1(0));
  EXPECT_EQ(tk::top(e.Label1(0)), 0);
}

TEST_F(Exercise3LayoutTest, AFileOfTwentyLinesPlaysItsFirstFifteen) {
  QStringList many;
  for (int k = 1; k <= 20; ++k) many << QString("Line %1.").arg(k);
  lines(many);
  Exercise3& e = screen();
  EXPECT_EQ(G.QuestionCount, 15);
  EXPECT_EQ(e.rows(), 15);
  EXPECT_TRUE(e.Label1(14)->isVisible());
  // Fifteen rows fit under the title, with the buttons below.
  EXPECT_LE(tk::top(e.TextFrame) + tk::height(e.TextFrame), tk::top(e.ComCheck));
}

TEST_F(Exercise3LayoutTest, AnInstructionStandsAboveTheFrame) {
  lines(kText);
  G.Instruction[1] = "Put the lines in order.";
  Exercise3& e = screen();
  ASSERT_TRUE(e.InstructionsLabel->isVisible());
  EXPECT_EQ(e.InstructionsLabel->text(), " Put the lines in order. ");
  EXPECT_LE(tk::top(e.InstructionsLabel) + tk::height(e.InstructionsLabel), tk::top(e.TextFrame));
  EXPECT_GE(tk::top(e.InstructionsLabel), tk::top(e.FileNameBox) + tk::height(e.FileNameBox));
}

}  // namespace
}  // namespace lx::player
