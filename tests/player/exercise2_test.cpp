/*
 * Plays the screen on which part of a sentence is marked and the learner picks or types words to
 * replace it. The tests fill the shared state G and add questions first, then call screen(), act
 * through clicks and keys, and read back the widgets and G. highlighted() adds a question with
 * choices, replaced() one with a typing box. Questions count from 1 but widgets from 0, so
 * question 2 is typed into Text1(1). A true flag after the answer keeps the next question on the
 * same page.
 */
#include "player/exercise2.h"

#include "anigif/ucanigif.h"

#include "screens_fixture.h"
#include "toolkit/twips.h"

namespace lx::player {
namespace {

class Exercise2Test : public test::ScreensTest {
 protected:
  // A new call starts the screen again with whatever G holds by then, which the loops below rely
  // on.
  Exercise2& screen() { return start<Exercise2>(2); }
};

TEST_F(Exercise2Test, ThePartIsMarkedByTheExerciseType) {
  highlighted(1, "We live in a", "big", "house.", {"large", "little"}, 0);
  struct Case {
    int type;
    bool bold, underline;
    QColor colour;
  };
  // The one question stays the same in all four rounds, so a difference in the marking can come
  // only from the type. The type is streamed into the checks to name the round that failed.
  for (const Case& c : {Case{3, false, false, Qt::red}, Case{1, true, false, Qt::black},
                        Case{2, false, true, Qt::black}, Case{4, false, false, Qt::blue}}) {
    G.ExerciseType = static_cast<i16>(c.type);
    Exercise2& e = screen();
    const QFont f = e.Label3(0)->font();
    EXPECT_EQ(f.bold(), c.bold) << c.type;
    EXPECT_EQ(f.underline(), c.underline) << c.type;
    EXPECT_EQ(e.Label3(0)->palette().color(QPalette::WindowText), c.colour) << c.type;
    EXPECT_EQ(e.Label3(0)->text(), "big");
  }
  EXPECT_EQ(G.ReturnTo, 2);
}

TEST_F(Exercise2Test, FirstLineAndChoiceLine) {
  G.ExerciseType = 1;
  highlighted(1, "The film was very", "funny", ".", {"amusing", "boring", "sad", "frightening"}, 0, true);
  highlighted(2, "", "Shut", "the door, please.", {"Close", ""}, 0, true);
  highlighted(3, "Yes", "please", ", thank you.", {"sure", "no"}, 0);
  Exercise2& e = screen();
  // The gap depends on what follows the part. "the door, please." starts with a word and stands 90
  // twips away, while "." and ", thank you." start with punctuation and join the part directly.
  const int gapAfter[] = {0, 90, 0};
  for (int r = 0; r < 3; ++r)
    EXPECT_NEAR(tk::left(e.Label2(r)), tk::left(e.Label3(r)) + tk::width(e.Label3(r)) + gapAfter[r], 15) << r;
  // Nothing precedes "Shut", so the first label is hidden and the part begins at the left edge,
  // without the gap of 90.
  EXPECT_FALSE(e.Label1(1)->isVisibleTo(e.QuestionBox(1)));
  EXPECT_EQ(tk::left(e.Label3(1)), 0);
  EXPECT_NEAR(tk::left(e.Label3(0)), tk::width(e.Label1(0)) + 90, 15);
  // An empty choice keeps its button, with four spaces for a caption.
  EXPECT_EQ(e.Option2(1)->text(), "    ");
  // At size 14 the choices stand 415 apart; the frame is 1720 high for four
  // choices and 890 for two, on the line below the sentence.
  EXPECT_NEAR(tk::top(e.Option2(0)) - tk::top(e.Option1(0)), 415, 15);
  // The frame takes 415 for each choice plus 60: 4 * 415 + 60 = 1720, and 2 * 415 + 60 = 890.
  EXPECT_NEAR(tk::height(e.OptionFrame(0)), 1720, 15);
  EXPECT_NEAR(tk::height(e.OptionFrame(1)), 890, 15);
  EXPECT_NEAR(tk::top(e.OptionFrame(0)), tk::height(e.Label1(0)) + 120, 15);
  EXPECT_EQ(tk::top(e.QuestionBox(1)), tk::top(e.QuestionBox(0)) + tk::height(e.QuestionBox(0)));
  EXPECT_TRUE(e.Background->hasFocus());
}

TEST_F(Exercise2Test, ThreeTopicsAskAQuestionAfterTheTypingBox) {
  G.ExerciseType = 3;
  replaced(1, "I ate", "an", "apple.", "an", true);
  // The last argument is a hint, shown in brackets before the text that follows the part.
  replaced(2, "It is", "the first", "", "the first", false, {}, "one");
  for (int topic : {17, 6, 73}) {
    G.ExerciseNumber = static_cast<i16>(topic);
    Exercise2& e = screen();
    EXPECT_TRUE(e.Label4(0)->isVisibleTo(e.QuestionBox(0)));
    // The final full stop gives way to the question mark: "apple." is shown as "apple?".
    EXPECT_EQ(e.Label4(0)->text(), "apple?");
    EXPECT_EQ(e.Label4(1)->text(), "?");  // nothing after the part: "?" alone
    EXPECT_EQ(e.Label2(1)->text(), " (one)");
    EXPECT_NEAR(tk::left(e.Label4(0)), tk::width(e.Text1(0)) + 120, 15);
  }
  // With the same two questions and only the number changed, the extra label stays hidden.
  G.ExerciseNumber = 18;
  Exercise2& e = screen();
  EXPECT_FALSE(e.Label4(0)->isVisibleTo(e.QuestionBox(0)));
}

TEST_F(Exercise2Test, FocusFollowsTheFirstQuestionOfThePage) {
  G.ExerciseType = 1;
  // Questions 1 and 2 make up the first page and 3 to 5 the second. Each page opens with a
  // different kind of question, which decides where the focus starts.
  highlighted(1, "It is", "almost", "ten.", {"nearly", "already"}, 0, true);
  replaced(2, "I am", "glad", ".", "happy");
  replaced(3, "She", "began", "to laugh.", "started", true);
  replaced(4, "He", "mended", "it.", "repaired", true);
  highlighted(5, "He is", "quick", ".", {"fast", "slow"}, 0);
  Exercise2& e = screen();
  EXPECT_TRUE(e.Background->hasFocus());
  // Immediate mode: a pick that leaves the page unanswered hands the focus
  // to Next.
  click(e.Option1(0));
  // Question 2 is still empty, so the page cannot be checked yet. Typing "happy" below completes
  // it.
  EXPECT_FALSE(e.ComCheck->isEnabled());
  EXPECT_TRUE(e.ComNext->hasFocus());
  type(e, 2, "happy");
  EXPECT_TRUE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  // This page opens with a typing box, so the focus goes straight into it and not to the
  // background.
  ASSERT_TRUE(e.Text1(2)->hasFocus());
  QTest::keyClick(e.Text1(2), Qt::Key_Return);  // Enter moves to the next typing box of the page
  EXPECT_TRUE(e.Text1(3)->hasFocus());
  EXPECT_EQ(e.QuestionNumber->text(), "4 of 5");
  QTest::keyClick(e.Text1(3), Qt::Key_Return);  // the next is a choice: nothing to move to
  // FirstOfPage holds a question number, so 3 means that the second page is still showing.
  EXPECT_EQ(e.FirstOfPage, 3);
}

TEST_F(Exercise2Test, ImmediateAttemptScoredAndReviewed) {
  G.ExerciseType = 2;
  highlighted(1, "The shop", "opens", "at six.", {"begins", "closes"}, 1, true);
  replaced(2, "The water is", "hot", ".", "cold");
  replaced(3, "", "Whom", "did you see?", "Whom");
  Exercise2& e = screen();
  EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif");
  EXPECT_NEAR(tk::top(e.TobbinBox), tk::top(e.QuestionNumber) + 720, 15);
  click(e.Option1(0));  // wrong
  // Capitals and a final full stop do not count here: "COLD." is taken as "cold" and earns the one
  // point seen below. The page still gets the wrong animation because of question 1.
  type(e, 2, "COLD.");
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinWrong"));
  click(e.Option2(0));  // corrected: right now, but no longer scores
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_EQ(G.Score, 1);
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  type(e, 3, "whom");  // the model itself begins with "Whom"
  // No typing box follows on this page, so Enter checks the answer and, as this was the last page,
  // ends the attempt.
  ReviewScreen* review = reviewAfter([&] { QTest::keyClick(e.Text1(2), Qt::Key_Return); }, 1);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(forms::scoreForm(14)->Label1->text(), "You got 2 correct out of 3");
  // -1 stands for yes: question 1 remains on the wrong list although it was corrected before the
  // end. Only the first check counts, so the score is 2, from questions 2 and 3.
  EXPECT_EQ(G.WrongQuestions[1][2], -1);
  EXPECT_EQ(G.WrongQuestions[3][2], 0);
  EXPECT_EQ(listed(*review), QList<int>{1});
  EXPECT_FALSE(e.isVisible());
  closeReview(*review);
  // The restart is waited for, not read at once. An emptied box and a choice of -1, meaning none,
  // show that the old answers are gone.
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.Text1(1)->text().isEmpty(); }));
  EXPECT_EQ(e.checks.ChosenOption[0], -1);
}

TEST_F(Exercise2Test, EndModeAttemptScoredAndReviewed) {
  G.CheckImmediately = 0;
  G.ExerciseType = 4;
  highlighted(1, "This pen is", "my pen", ".", {"mine", "my"}, 0);
  replaced(2, "Is this coat", "your coat", "?", "yours", false, "yours, madam");
  replaced(3, "The blue car is", "our car", ".", "ours");
  Exercise2& e = screen();
  EXPECT_FALSE(e.TobbinBox->isVisible());
  click(e.Option1(0));
  // In the end mode Check waits for all three questions, not just for those of the page.
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  // The question mark is ignored, so this counts as "yours". With question 1 it makes the score of
  // 2, and "our" for "ours" is the one mistake.
  type(e, 2, "Yours?");
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  type(e, 3, "our");
  ASSERT_TRUE(e.ComCheck->isEnabled());
  ReviewScreen* review = reviewAfter([&] { QTest::mouseClick(e.ComCheck, Qt::LeftButton); }, 1);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(G.Score, 2);
  EXPECT_TRUE(played().contains("uhu.wav"));
  EXPECT_EQ(listed(*review), QList<int>{3});
  closeReview(*review);
  // After the review, " Try again" starts afresh in the end mode too.
  EXPECT_TRUE(test::waitUntil([&] { return e.isVisible() && e.Text1(2)->text().isEmpty(); }));
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 3");
}

TEST_F(Exercise2Test, AnOverlongRowShrinksToTheFloorAndStartsAgainAtTheSize) {
  G.TextSize = 17;
  G.ExerciseType = 1;
  // 300 wide letters cannot fit at any permitted size, so the row stops shrinking at 6 points. Its
  // label, marked part and typing box shrink together.
  replaced(1, QString(300, 'w'), "big", "house.", "large");
  replaced(2, "It is", "cold", ".", "chilly");
  Exercise2& e = screen();
  EXPECT_EQ(e.Label1(0)->font().pointSizeF(), 6);
  EXPECT_EQ(e.Label3(0)->font().pointSizeF(), 6);
  EXPECT_EQ(e.Text1(0)->font().pointSizeF(), 6);
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  // The size belongs to the row: the next page starts from 17 again, and going back shows the
  // first row at 6 as before.
  EXPECT_EQ(e.Label1(1)->font().pointSizeF(), 17);
  QTest::mouseClick(e.ComBack, Qt::LeftButton);
  EXPECT_EQ(e.Label1(0)->font().pointSizeF(), 6);
}

TEST_F(Exercise2Test, TallPageScrollsBySixHundred) {
  G.ExerciseType = 1;
  // The flag is false only for question 8, so all eight share one page. Their choice frames alone
  // need 8 * 1720 = 13760 twips, which forces the scroll bar to appear.
  for (int q = 1; q <= 8; ++q) highlighted(q, "Sentence", "part", "here.", {"a", "b", "c", "d"}, 0, q < 8);
  Exercise2& e = screen();
  ASSERT_TRUE(e.VScroll1->isVisible());
  // The key goes to the screen itself, so scrolling does not depend on the scroll bar having the
  // focus.
  QTest::keyClick(&e, Qt::Key_Down);
  EXPECT_EQ(e.VScroll1->value(), 600);
  QTest::keyClick(&e, Qt::Key_End);
  EXPECT_EQ(e.VScroll1->value(), e.VScroll1->maximum());
  QTest::keyClick(&e, Qt::Key_Up);
  EXPECT_EQ(e.VScroll1->value(), e.VScroll1->maximum() - 600);
}

}  // namespace
}  // namespace lx::player
