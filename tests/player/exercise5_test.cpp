/*
 * Plays the screen on which whole sentences are typed or corrected in answer boxes. In type 7 a
 * box starts with the faulty sentence itself; in type 12 it starts with the given first words, and
 * the sentence to rewrite stands below it. The tests set G and add questions with change() before
 * screen() builds the page, then type as a learner would and compare the score, the review list
 * and the restored boxes. As boxes are never empty at the start, Check follows other rules than a
 * count of filled boxes.
 */
#include "player/exercise5.h"

#include "screens_fixture.h"
#include "toolkit/twips.h"

namespace lx::player {
namespace {

class Exercise5Test : public test::ScreensTest {
 protected:
  Exercise5& screen() { return start<Exercise5>(5); }
  // Replaces what the answer box holds by `text`, as the learner would.
  void retype(Exercise5& e, int q, const QString& text) {
    // q is the question number, counted from 1, while the boxes count from 0.
    tk::TextBox* box = e.Text1(q - 1);
    box->setFocus();
    // The box already holds text, and typed keys are inserted at the caret. Without clearing it
    // first, the new answer would be mixed with the old one.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
};

TEST_F(Exercise5Test, RewritingStartsFromTheGivenWords) {
  G.ExerciseType = 12;
  change(1, "She liked the film.", "She didn't like the film.", true, {}, "She");
  change(2, "He bought a car.", "He didn't buy a car.", false, {}, "He");
  Exercise5& e = screen();
  EXPECT_EQ(G.ReturnTo, 5);
  EXPECT_EQ(e.Text1(0)->text(), " She ");
  EXPECT_EQ(e.Label1(0)->text(), " She liked the film.");
  EXPECT_TRUE(e.Label1(1)->isVisible());
  // The caret waits at the end of the first box.
  ASSERT_TRUE(e.Text1(0)->hasFocus());
  // The given words are padded with a space on both sides, so the caret stands ready for the next
  // word: " She " has 5 characters, and " He " below has 4.
  EXPECT_EQ(e.Text1(0)->cursorPosition(), 5);
  EXPECT_EQ(tk::top(e.Label1(0)), tk::top(e.Text1(0)) + tk::height(e.Text1(0)) + 120);
  EXPECT_EQ(tk::top(e.QuestionBox(0)), 120);
  // The given sentence can be copied but takes no typing.
  e.Label1(0)->setFocus();
  QTest::keyClicks(e.Label1(0), "xyz");
  QTest::keyClick(e.Label1(0), Qt::Key_Delete);
  EXPECT_EQ(e.Label1(0)->text(), " She liked the film.");
  // Enter moves to the end of the next box of the page, then checks.
  e.Text1(0)->setFocus();
  QTest::keyClick(e.Text1(0), Qt::Key_Return);
  EXPECT_TRUE(e.Text1(1)->hasFocus());
  EXPECT_EQ(e.Text1(1)->cursorPosition(), 4);
}

TEST_F(Exercise5Test, CorrectedSentencesBelowSixteenPointsAreShownAtFourteen) {
  G.ExerciseType = 7;
  G.ExerciseTitle = "Silent first letter";
  change(1, "I nock on the door.", "I knock on the door.");
  G.Instruction[1] = "Correct the spelling.";
  // The instruction is one point smaller than the box, counted after the box is raised to its
  // minimum: size 12 gives 14 and 13, size 17 gives 17 and 16.
  for (const auto& [size, box, instruction] : {std::tuple{12, 14.0, 13.0}, {14, 14.0, 13.0}, {16, 16.0, 15.0},
                                              {17, 17.0, 16.0}}) {
    G.TextSize = static_cast<i16>(size);
    Exercise5& e = screen();
    EXPECT_EQ(e.Text1(0)->font().pointSizeF(), box) << size;
    EXPECT_EQ(e.InstructionsLabel->font().pointSizeF(), instruction) << size;
    EXPECT_FALSE(e.Label1(0)->isVisible());
    // " Silent first letter" starts with the caret at the beginning.
    EXPECT_TRUE(e.Text1(0)->hasFocus());
    EXPECT_EQ(e.Text1(0)->cursorPosition(), 0);
  }
}

TEST_F(Exercise5Test, ImmediateAttemptScoredAndReviewed) {
  G.ExerciseType = 7;
  G.ExerciseNumber = 20;
  G.ExerciseTitle = "Capital letters";
  change(1, "i was born in july.", "I was born in July.", true);
  change(2, "my brother lives in london.", "My brother lives in London.");
  change(3, "we went to paris.", "We went to Paris.");
  Exercise5& e = screen();
  // Every box holds a sentence: Check is there at once.
  ASSERT_TRUE(e.ComCheck->isEnabled());
  // The type 7 test above finds the caret in the first box; here, with another title and number,
  // no box takes the focus at the start.
  EXPECT_TRUE(e.Background->hasFocus());
  retype(e, 1, "I was born in July");  // the full stop is supplied
  retype(e, 2, "my brother lives in london.");
  // Check marks both questions of the page: the first earns the point, and the second was retyped
  // unchanged and is wrong.
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinWrong"));
  EXPECT_EQ(G.Score, 1);
  // Extra spaces do not matter, neither the double one nor the one before the full stop, but the
  // capitals must be right.
  retype(e, 2, "My  brother lives in London .");
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);  // right now, but checked before
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_EQ(G.Score, 1);
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  ASSERT_TRUE(e.ComCheck->isEnabled());
  retype(e, 3, "We went to Paris!");
  QTest::keyClick(e.Text1(2), Qt::Key_Return);  // another final mark is wrong
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinWrong"));
  retype(e, 3, "We went to Paris");
  // Question 3 is right only at its second check. That ends the attempt but adds no point, so it
  // is listed with question 2 and the score stays 1.
  ReviewScreen* review = reviewAfter([&] { QTest::keyClick(e.Text1(2), Qt::Key_Return); }, 1);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 1);
  EXPECT_EQ(listed(*review), (QList<int>{2, 3}));
  closeReview(*review);
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.Text1(0)->text() == "i was born in july."; }));
}

TEST_F(Exercise5Test, EndModeAttemptScoredAndReviewed) {
  G.CheckImmediately = 0;
  G.ExerciseType = 12;
  change(1, "I went to school.", "I didn't go to school.", false, "I did not go to school.", "I");
  change(2, "Here I am.", "I am here.", true, "Here I am.", "I");
  change(3, "They saw it.", "They didn't see it.", false, "They did not see it.", "They");
  Exercise5& e = screen();
  // Check waits until every page has been seen.
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::keyClicks(e.Text1(0), "did not go to school");
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_TRUE(e.Text1(1)->hasFocus());
  // The alternative does not begin with the given "I", so that word has to be removed first. The
  // small "h" is accepted as well: the score of 2 needs this answer.
  retype(e, 2, "here I am.");  // an alternative, on its own terms
  QTest::keyClick(e.Text1(1), Qt::Key_Return);
  EXPECT_TRUE(e.Text1(2)->hasFocus());
  // Question 3 still holds only its given word, so Check depends on the pages seen and not on
  // finished answers.
  EXPECT_TRUE(e.ComCheck->isEnabled());
  QTest::keyClicks(e.Text1(2), "saw it.");
  ReviewScreen* review = reviewAfter([&] { QTest::mouseClick(e.ComCheck, Qt::LeftButton); }, 2);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(forms::scoreForm(14)->Label1->text(), "You got 2 correct out of 3");
  EXPECT_EQ(listed(*review), QList<int>{3});
  closeReview(*review);
  // The restart brings back the given word and also forgets which pages were seen, so Check is off
  // again.
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.Text1(0)->text() == " I "; }));
  EXPECT_FALSE(e.ComCheck->isEnabled());
}

TEST_F(Exercise5Test, LongSentencesShrinkTheirRowUntilTheyFit) {
  G.ExerciseType = 12;
  const QString given =
      "She said that she had already seen the film twice with her friends at the big cinema in town last week.";
  change(1, given, given, false, {}, "She");
  Exercise5& e = screen();
  const double points = e.Text1(0)->font().pointSizeF();
  EXPECT_LT(points, 14);
  // The box and the sentence below it share one size, whichever of them forced the row to shrink.
  EXPECT_EQ(e.Label1(0)->font().pointSizeF(), points);
  EXPECT_LE(tk::width(e.Text1(0)), 9825 + 480);
}

TEST_F(Exercise5Test, TallPageScrollsTheFocusedBoxIntoView) {
  G.ExerciseType = 12;
  for (int q = 1; q <= 10; ++q) change(q, "I went home.", "I didn't go home.", q < 10, {}, "I");
  Exercise5& e = screen();
  ASSERT_TRUE(e.VScroll1->isVisible());
  EXPECT_EQ(e.VScroll1->value(), 0);
  // Giving the box the focus is enough to scroll the page and to update the question number.
  e.Text1(9)->setFocus();
  const int bottom = tk::top(e.QuestionBox(9)) + tk::height(e.QuestionBox(9));
  // The lower edge of the question should end 60 above the bottom of the frame, but the bar cannot
  // pass its maximum. With a bottom at 9000 and a frame of 6000 the target is 3060; a maximum of
  // 3000 would hold it there.
  EXPECT_EQ(e.VScroll1->value(), std::min(e.VScroll1->maximum(), bottom - tk::height(e.TextFrame) + 60));
  EXPECT_EQ(e.QuestionNumber->text(), "10 of 10");
}

}  // namespace
}  // namespace lx::player
