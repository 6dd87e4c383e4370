// The sentence-building screen driven with the mouse: words dragged from the
// pool into the answer row, the mark following by itself, arrangements kept
// between pages, and one attempt in each check mode.
#include "player/exercise4.h"

#include "anigif/ucanigif.h"
#include "drag_support.h"

namespace lx::player {
namespace {

class Exercise4Test : public test::DragScreenTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    G.ExerciseType = 6;
    G.QuestionCount = 2;
    G.QuestionKind[1] = G.QuestionKind[2] = 5;
    G.Sentence[1] = "I am here";
    G.Sentence[2] = "Where are you?";
    // Question 1 dealt "here I am", question 2 in its own order.
    random.queue({0.9, 0.1, 0.1, 0.5, 0.1, 0.5, 0.9});
  }
  Exercise4& screen() { return start<Exercise4>(4); }
  // Onto the empty frame at twips (x, y).
  static void toFrame(Exercise4& e, int k, int x, int y) { test::dragTo(e.Words(k), e.TextFrame, test::pixels(x, y)); }
  static void intoRow(Exercise4& e, int k, int x) { toFrame(e, k, x, 500); }
  static QStringList row(Exercise4& e) {
    QStringList s;
    for (int k : e.board().answerRow()) s << e.Words(k)->text();
    return s;
  }
};

TEST_F(Exercise4Test, ImmediateModeOneAttempt) {
  Exercise4& e = screen();
  EXPECT_EQ(G.ReturnTo, 4);
  EXPECT_EQ(G.Sentence[1], "I am here.");
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 2");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(tk::top(e.Words(k)), kPoolTop);
  EXPECT_EQ(e.Words(3)->text(), ".");  // the mark last in the pool
  EXPECT_FALSE(e.Words(4)->isVisible());
  EXPECT_FALSE(e.ComCheck->isEnabled());

  intoRow(e, 1, 300);           // "I"
  test::dragOnto(e.Words(2), e.Words(1));  // "am" onto "I": just after it
  EXPECT_EQ(row(e), (QStringList{"I", "am"}));
  EXPECT_GE(tk::left(e.Words(2)), tk::left(e.Words(1)) + tk::width(e.Words(1)) + 120 - 15);
  EXPECT_FALSE(e.ComCheck->isEnabled());
  intoRow(e, 0, 6000);          // "here": the mark follows by itself
  EXPECT_EQ(row(e), (QStringList{"I", "am", "here", "."}));
  EXPECT_TRUE(e.ComCheck->isEnabled());
  EXPECT_TRUE(e.ComCheck->hasFocus());
  // One word back to the pool: unanswered again.
  toFrame(e, 2, 3000, 1300);
  EXPECT_FALSE(e.ComCheck->isEnabled());
  EXPECT_EQ(G.Answered[0], 0);
  intoRow(e, 2, 3000);
  EXPECT_EQ(row(e), (QStringList{"I", "am", "here", "."}));
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_EQ(e.BuiltAnswer[1], "I am here.");
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_EQ(G.Score, 1);

  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.QuestionNumber->text(), "2 of 2");
  EXPECT_FALSE(e.ComCheck->isEnabled());
  intoRow(e, 0, 300);
  intoRow(e, 2, 3000);
  intoRow(e, 1, 6000);
  EXPECT_EQ(row(e), (QStringList{"Where", "you", "are", "?"}));
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_EQ(e.tobbinAnimation(), "TobbinWrong1.gif");
  EXPECT_EQ(played().back(), "wrong1.wav");

  // Back and Next show every word where it was left.
  std::vector<int> lefts;
  for (int k = 0; k < 4; ++k) lefts.push_back(tk::left(e.Words(k)));
  QTest::mouseClick(e.ComBack, Qt::LeftButton);
  EXPECT_EQ(row(e), (QStringList{"I", "am", "here", "."}));
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(tk::left(e.Words(k)), lefts[k]);

  test::dragOnto(e.Words(1), e.Words(0), QPoint(2, 2));  // "are" just after "Where"
  EXPECT_EQ(row(e), (QStringList{"Where", "are", "you", "?"}));
  // Right now, but wrong at its first check: it never scores.
  EXPECT_EQ(checkAndTryAgain(e.ComCheck).line, "You got 1 correct out of 2");
  EXPECT_TRUE(played("correct1.wav"));
  EXPECT_EQ(G.ItemCorrect[2], 0);
  // " Try again" in the immediate mode: a new start, scrambled again.
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 2");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(tk::top(e.Words(k)), kPoolTop);
  EXPECT_FALSE(e.LayoutKept[1]);
}

TEST_F(Exercise4Test, EndModeMarksAllQuestionsTogether) {
  G.CheckImmediately = 0;
  Exercise4& e = screen();
  intoRow(e, 1, 300);
  intoRow(e, 2, 3000);
  intoRow(e, 0, 6000);
  EXPECT_FALSE(e.ComCheck->isEnabled());  // question 2 is not built yet
  EXPECT_TRUE(e.ComNext->hasFocus());
  QTest::keyClick(&e, Qt::Key_Return);  // Enter: Next
  intoRow(e, 0, 300);
  intoRow(e, 2, 3000);
  intoRow(e, 1, 6000);
  EXPECT_TRUE(e.ComCheck->isEnabled());
  EXPECT_EQ(checkAndTryAgain(e.ComCheck).line, "You got 1 correct out of 2");
  EXPECT_TRUE(played("uhu.wav"));
  // The answers stay to be corrected.
  EXPECT_EQ(row(e), (QStringList{"Where", "you", "are", "?"}));
  test::dragOnto(e.Words(1), e.Words(0), QPoint(2, 2));
  EXPECT_EQ(checkAndTryAgain(e.ComCheck).line, "Well done! All correct.");
  EXPECT_TRUE(played("success1.wav"));
  EXPECT_EQ(G.BestScore[2], 2);
}

TEST_F(Exercise4Test, AMarkInsideTheSentenceCanBeBuilt) {
  G.QuestionCount = 1;
  G.Sentence[1] = "Wait. Stop.";
  Exercise4& e = screen();
  // Put the labels "Wait", ".", "Stop" in that order, whatever the scramble.
  int x = 300;
  for (const char* word : {"Wait", ".", "Stop"})
    for (int k = 0; k < 3; ++k)
      if (e.Words(k)->text() == word && tk::top(e.Words(k)) == kPoolTop) {
        intoRow(e, k, x);
        x += 2500;
        break;
      }
  ASSERT_EQ(row(e), (QStringList{"Wait", ".", "Stop", "."}));
  EXPECT_EQ(checkAndTryAgain(e.ComCheck).line, "Well done! All correct.");
}

TEST_F(Exercise4Test, EveryPageShowsTheFirstInstructionAboveTheFrame) {
  G.Instruction[1] = "Put the words in order.";
  G.Instruction[2] = "Not shown.";
  Exercise4& e = screen();
  const int frameTop = tk::top(e.TextFrame);
  for (int page = 1; page <= 2; ++page) {
    EXPECT_EQ(e.InstructionsLabel->text(), " Put the words in order. ") << page;
    EXPECT_TRUE(e.InstructionsLabel->isVisible());
    // Narrower than the frame: as wide as it, 240 above it.
    EXPECT_EQ(tk::left(e.InstructionsLabel), tk::left(e.TextFrame));
    EXPECT_EQ(tk::width(e.InstructionsLabel), tk::width(e.TextFrame));
    EXPECT_EQ(tk::top(e.InstructionsLabel) + tk::height(e.InstructionsLabel) + 240, frameTop);
    QTest::mouseClick(e.ComNext, Qt::LeftButton);
  }

  // Wider than the frame even at the smallest size: centred on it.
  G.Instruction[1] = QString(200, 'W');
  Exercise4& wide = screen();
  const int w = tk::width(wide.InstructionsLabel);
  ASSERT_GT(w, tk::width(wide.TextFrame));
  EXPECT_NEAR(tk::left(wide.InstructionsLabel) + w / 2, tk::left(wide.TextFrame) + tk::width(wide.TextFrame) / 2, 15);

  G.Instruction[1].clear();
  EXPECT_FALSE(screen().InstructionsLabel->isVisible());
}

}  // namespace
}  // namespace lx::player
