#include "player/exercise7.h"

#include "screens_fixture.h"
#include "toolkit/twips.h"

namespace lx::player {
namespace {

class Exercise7Test : public test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    G.ExerciseType = 9;
  }
  Exercise7& screen() { return start<Exercise7>(7); }
  static QStringList shownWords(const Exercise7& e) {
    QStringList words;
    for (const auto& [i, w] : e.Words)
      if (w->isVisibleTo(e.QuestionBox(0))) words << w->text();
    return words;
  }
  static QColor colourOf(const tk::Label* w) { return w->palette().color(QPalette::WindowText); }
};

TEST_F(Exercise7Test, TheSentenceIsARowOfWords) {
  pick(1, "I am going", "to", "the shops");
  pick(2, "", "Tall", "trees grow in parks.");
  pick(3, "Yes", "please", ", thank you!");
  Exercise7& e = screen();
  EXPECT_EQ(G.ReturnTo, 7);
  EXPECT_EQ(shownWords(e), (QStringList{"I", "am", "going", "to", "the", "shops.", ""}));
  EXPECT_EQ(e.TargetWord[1], 4);
  EXPECT_EQ(e.TargetWord[2], 1);
  EXPECT_EQ(e.TargetWord[3], 2);
  EXPECT_EQ(G.WordCount[3], 6);  // the comma is a word of its own
  EXPECT_EQ(G.SentenceWords[3][3], ",");
  EXPECT_EQ(tk::left(e.Words(0)), 60);
  EXPECT_NEAR(tk::left(e.Words(1)), tk::left(e.Words(0)) + tk::width(e.Words(0)) + 60, 15);
  EXPECT_NEAR(tk::left(e.Words(6)), tk::left(e.Words(5)) + tk::width(e.Words(5)), 15);
  EXPECT_GE(tk::width(e.QuestionBox(0)), 4440);
  EXPECT_EQ(tk::width(e.TextFrame), tk::width(e.QuestionBox(0)) + 900);
  EXPECT_NEAR(tk::left(e.TextFrame), (11400 - tk::width(e.TextFrame)) / 2, 15);
  EXPECT_FALSE(e.ComBack->isEnabled());
  EXPECT_TRUE(e.Background->hasFocus());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(shownWords(e), (QStringList{"Tall", "trees", "grow", "in", "parks.", ""}));
  EXPECT_EQ(e.QuestionNumber->text(), "2 of 3");
  EXPECT_TRUE(e.Background->hasFocus());
}

TEST_F(Exercise7Test, TheLastClickIsRedAndCounts) {
  pick(1, "Anna wears", "red", "shoes.");
  pick(2, "Lemons taste", "sour", ".");
  Exercise7& e = screen();
  QTest::mouseClick(e.Words(0), Qt::LeftButton);
  EXPECT_EQ(colourOf(e.Words(0)), Qt::red);
  QTest::mouseClick(e.Words(2), Qt::LeftButton);
  EXPECT_EQ(colourOf(e.Words(0)), Qt::black);
  EXPECT_EQ(colourOf(e.Words(2)), Qt::red);
  EXPECT_EQ(e.ChosenWord[1], 3);
  EXPECT_EQ(G.Answered[0], -1);
  EXPECT_TRUE(e.ComCheck->hasFocus());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(colourOf(e.Words(2)), Qt::black);
  QTest::mouseClick(e.ComBack, Qt::LeftButton);
  EXPECT_EQ(colourOf(e.Words(2)), Qt::red);
}

TEST_F(Exercise7Test, ImmediateAttemptScoredAndReviewed) {
  pick(1, "Anna wears", "red", "shoes.");
  pick(2, "Elephants are", "heavy", ".");
  pick(3, "Grandpa tells", "funny", "stories.");
  Exercise7& e = screen();
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.Words(2), Qt::LeftButton);
  QTest::keyClick(e.ComCheck, Qt::Key_Return);
  EXPECT_EQ(G.Score, 1);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_TRUE(e.ComNext->hasFocus());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.Words(0), Qt::LeftButton);  // wrong
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinWrong"));
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  QTest::mouseClick(e.Words(2), Qt::LeftButton);
  ReviewScreen* review = reviewAfter([&] { QTest::mouseClick(e.ComCheck, Qt::LeftButton); }, 3);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(listed(*review), QList<int>{2});
  closeReview(*review);
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.ChosenWord[1] == -1; }));
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 3");
}

TEST_F(Exercise7Test, EndModeAttemptScoredAndReviewed) {
  G.CheckImmediately = 0;
  pick(1, "I like", "strong", "coffee.");
  pick(2, "Please be", "quiet", "!");
  Exercise7& e = screen();
  QTest::mouseClick(e.Words(2), Qt::LeftButton);
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(shownWords(e), (QStringList{"Please", "be", "quiet!", ""}));
  QTest::mouseClick(e.Words(1), Qt::LeftButton);  // wrong
  ASSERT_TRUE(e.ComCheck->isEnabled());
  ReviewScreen* review = reviewAfter([&] { QTest::mouseClick(e.ComCheck, Qt::LeftButton); }, 3);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 1);
  EXPECT_EQ(listed(*review), QList<int>{2});
  closeReview(*review);
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.ChosenWord[2] == -1; }));
}

TEST_F(Exercise7Test, FindThePrepositionTakesWordFiveOfQuestionTwoForWordSeven) {
  pick(1, "The cat is", "under", "the table.");
  pick(2, "We often go for a walk", "in", "the park.");
  for (int topic : {10, 11}) {
    G.ExerciseNumber = static_cast<i16>(topic);
    G.CheckImmediately = 0;
    Exercise7& e = screen();
    QTest::mouseClick(e.Words(3), Qt::LeftButton);
    QTest::mouseClick(e.ComNext, Qt::LeftButton);
    QTest::mouseClick(e.Words(4), Qt::LeftButton);
    auto seen = chooseOnScoreDialog(1);
    QTest::mouseClick(e.ComCheck, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return *seen; }));
    EXPECT_EQ(e.ChosenWord[2], topic == 10 ? 7 : 5) << topic;
    EXPECT_EQ(G.Score, topic == 10 ? 2 : 1) << topic;
    // Try again in the end mode keeps the answers: word 7 is the red one.
    QTest::mouseClick(e.ComBack, Qt::LeftButton);
    QTest::mouseClick(e.ComNext, Qt::LeftButton);
    EXPECT_EQ(colourOf(e.Words(topic == 10 ? 6 : 4)), Qt::red) << topic;
  }
}

TEST_F(Exercise7Test, ALongSentenceShowsItsFirstWordsAndAnUnmatchedTextHasNoTarget) {
  G.TextSize = 17;
  pick(1, "one two three four five six seven eight nine ten eleven twelve thirteen fourteen", "fifteen",
       "sixteen seventeen eighteen nineteen twenty.");
  pick(2, "I am  going", "to", "the shops.");
  Exercise7& e = screen();
  const QStringList words = shownWords(e);
  ASSERT_EQ(words.size(), 17);
  EXPECT_EQ(words[15], "sixteen");
  EXPECT_EQ(words[16], "");
  EXPECT_EQ(e.TargetWord[1], 15);
  EXPECT_LT(e.Words(0)->font().pointSizeF(), 17);
  EXPECT_GE(e.Words(0)->font().pointSizeF(), 6);
  EXPECT_EQ(e.TargetWord[2], 0);
}

TEST_F(Exercise7Test, TheInstructionShowsOnlyWhenTheFirstQuestionHasOne) {
  pick(1, "Anna wears", "red", "shoes.");
  pick(2, "Lemons taste", "sour", ".");
  G.Instruction[1] = "Click on the adjective.";
  Exercise7& e = screen();
  EXPECT_EQ(e.InstructionsLabel->text(), " Click on the adjective. ");
  EXPECT_TRUE(e.InstructionsLabel->isVisible());
  EXPECT_LT(tk::top(e.InstructionsLabel), tk::top(e.TextFrame));
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.InstructionsLabel->text(), "  ");
  G.Instruction[1].clear();
  G.Instruction[2] = "Click on the adjective.";
  Exercise7& again = screen();
  QTest::mouseClick(again.ComNext, Qt::LeftButton);
  EXPECT_FALSE(again.InstructionsLabel->isVisible());
}

}  // namespace
}  // namespace lx::player
