#include "player/exercise1.h"

#include <QTest>

#include "anigif/ucanigif.h"
#include "app/menu.h"
#include "player/player_windows.h"
#include "player_fixture.h"
#include "toolkit/twips.h"
#include "windows/message_form.h"
#include "windows/modal_script.h"

namespace lx::player {
namespace {

class Exercise1Test : public test::PlayerTest {
 protected:
  Exercise1& screen() { return start<Exercise1>(1); }
  void pressCheck(Exercise1& e) {
    ASSERT_TRUE(e.ComCheck->isEnabled());
    QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  }
};

TEST_F(Exercise1Test, PagesFollowTheJoinedQuestions) {
  typed(1, "I", "am", "here.", true);
  choice(2, "You", "there.", {"are", "is"}, 0);
  typed(3, "We", "are", "late.", true);
  typed(4, "They", "were", "early.");
  typed(5, "It", "is", "cold.");
  Exercise1& e = screen();
  EXPECT_EQ(G.ReturnTo, 1);
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 5");
  EXPECT_TRUE(e.QuestionBox(0)->isVisible());
  EXPECT_TRUE(e.QuestionBox(1)->isVisible());
  EXPECT_FALSE(e.QuestionBox(2)->isVisible());
  EXPECT_FALSE(e.ComBack->isEnabled());
  EXPECT_TRUE(e.ComNext->isEnabled());
  EXPECT_TRUE(e.Text1(0)->hasFocus());  // the page's first question is typed
  EXPECT_EQ(tk::top(e.QuestionBox(1)), tk::top(e.QuestionBox(0)) + tk::height(e.QuestionBox(0)));

  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.FirstOfPage, 3);
  EXPECT_EQ(e.QuestionNumber->text(), "3 of 5");
  EXPECT_TRUE(e.QuestionBox(2)->isVisible() && e.QuestionBox(3)->isVisible());
  EXPECT_FALSE(e.QuestionBox(0)->isVisible());
  EXPECT_TRUE(e.ComBack->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.QuestionNumber->text(), "5 of 5");
  EXPECT_FALSE(e.ComNext->isEnabled());
  QTest::mouseClick(e.ComBack, Qt::LeftButton);
  EXPECT_EQ(e.FirstOfPage, 3);
  QTest::mouseClick(e.ComBack, Qt::LeftButton);
  EXPECT_EQ(e.FirstOfPage, 1);
  EXPECT_FALSE(e.ComBack->isEnabled());
}

TEST_F(Exercise1Test, OneQuestionHasNeitherNextNorBack) {
  choice(1, "How", "money?", {"many", "much"}, 1);
  Exercise1& e = screen();
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 1");
  EXPECT_FALSE(e.ComNext->isEnabled());
  EXPECT_FALSE(e.ComBack->isEnabled());
  EXPECT_TRUE(e.Background->hasFocus());
}

TEST_F(Exercise1Test, ChoiceRowsAtSize14) {
  G.TextSize = 14;
  choice(1, "He", "TV.", {"watches", "watchs", "watch", "watching"}, 0, true);
  choice(2, "She", "here.", {"is", "are"}, 0);
  Exercise1& e = screen();
  // Twips land on whole pixels of 15.
  EXPECT_NEAR(tk::top(e.Option2(0)) - tk::top(e.Option1(0)), 415, 15);
  EXPECT_NEAR(tk::height(e.OptionFrame(0)), 1720, 15);
  EXPECT_NEAR(tk::height(e.OptionFrame(1)), 890, 15);
  EXPECT_TRUE(e.Option4(0)->isVisibleTo(e.OptionFrame(0)));
  EXPECT_FALSE(e.Option3(1)->isVisibleTo(e.OptionFrame(1)));
}

TEST_F(Exercise1Test, HintAndEmptyChoice) {
  typed(1, "The shop", "opens", "at nine.", true, {}, "open");
  choice(2, "It", "here.", {"", "is"}, 1);
  Exercise1& e = screen();
  EXPECT_EQ(e.Label2(0)->text(), "at nine. (open)");
  EXPECT_EQ(e.Option1(1)->text(), "    ");
  click(e.Option1(1));
  EXPECT_EQ(e.checks.ChosenOption[1], 0);
  EXPECT_EQ(G.Answered[1], -1);
}

TEST_F(Exercise1Test, ImmediateModeScoresOnlyAtTheFirstCheckWithAnAnswer) {
  typed(1, "I", "am", "here.");
  typed(2, "You", "are", "there.");
  Exercise1& e = screen();
  EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif");
  EXPECT_FALSE(e.ComCheck->isEnabled());
  type(e, 1, "is");
  pressCheck(e);  // wrong at its first check
  EXPECT_EQ(e.tobbinAnimation(), "TobbinWrong1.gif");
  EXPECT_EQ(played().back(), "wrong1.wav");
  EXPECT_TRUE(e.TimerTobbinStop.Enabled());
  type(e, 1, "am");
  pressCheck(e);  // right now, page 2 unanswered: a correct reaction, no score
  EXPECT_TRUE(e.tobbinAnimation().startsWith("TobbinCorrect"));
  EXPECT_EQ(G.Score, 0);
  EXPECT_TRUE(e.ComNext->hasFocus());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  type(e, 2, "are");
  auto seen = chooseOnScoreDialog(4);
  QTest::keyClick(e.Text1(1), Qt::Key_Return);  // Enter presses Check
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_EQ(G.Score, 1);
  EXPECT_EQ(G.ItemCorrect[1], 0);
  EXPECT_EQ(G.ItemCorrect[2], -1);
  EXPECT_EQ(e.tobbinAnimation(), "TobbinCorrect1.gif");
  EXPECT_EQ(forms::scoreForm(14)->Label1->text(), "You got 1 correct out of 2");
  EXPECT_EQ(G.Attempts[2], 1);
  EXPECT_EQ(G.WrongQuestions[1][2], -1);
  EXPECT_TRUE(test::waitUntil([] { return forms::menu().isVisible(); }));
}

TEST_F(Exercise1Test, ThirdWrongTryEndsTheAttemptOnceAllAreChecked) {
  typed(1, "I", "am", "here.", true);
  typed(2, "You", "are", "there.");
  Exercise1& e = screen();
  type(e, 1, "x");
  type(e, 2, "y");
  pressCheck(e);
  EXPECT_EQ(e.tobbinAnimation(), "TobbinWrong1.gif");
  pressCheck(e);
  EXPECT_EQ(e.tobbinAnimation(), "TobbinWrong1.gif");
  auto seen = chooseOnScoreDialog(1);  // Try again: the immediate mode starts afresh
  pressCheck(e);
  EXPECT_EQ(e.tobbinAnimation(), "TobbinWrong2.gif");
  EXPECT_EQ(played().mid(played().size() - 1), QStringList{"wrong2.wav"});
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_TRUE(test::waitUntil([&] { return e.Text1(0)->text().isEmpty(); }));
  EXPECT_EQ(G.Score, 0);
  EXPECT_EQ(e.QuestionNumber->text(), "1 of 2");
}

TEST_F(Exercise1Test, FullMarksInTheImmediateMode) {
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  type(e, 1, "am.");
  random.queue({0.5, 0.5});  // the second show: 8 s
  auto seen = onScoreDialog([this, &e](ScoreDialog& d) {
    EXPECT_EQ(d.Label1->text(), "Well done! All correct.");
    EXPECT_FALSE(d.Option2->isEnabled());
    EXPECT_TRUE(d.Option4->isChecked());
    EXPECT_EQ(played().back(), "success2.wav");
    EXPECT_EQ(e.happyAnimation(), "TobbinHappy2.gif");
    EXPECT_TRUE(e.HappyBox->isVisible());
    EXPECT_EQ(e.TimerTobbinStop2.Interval(), 8000);
    EXPECT_FALSE(e.QuestionNumber->isVisible());
    d.Option1->setChecked(true);
    QTest::mouseClick(d.Command1, Qt::LeftButton);  // OK ends the show at once
  });
  pressCheck(e);
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_EQ(played().back(), "blank.wav");
  EXPECT_TRUE(test::waitUntil([&] { return !e.HappyBox->isVisible(); }));
  EXPECT_FALSE(e.TimerTobbinStop2.Enabled());  // nothing left to cut off a new reaction
  EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif");
  EXPECT_TRUE(e.Text1(0)->text().isEmpty());  // tried again from question 1
}

TEST_F(Exercise1Test, EndModeChecksEverythingAndKeepsTheAnswers) {
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.");
  choice(2, "You", "there.", {"is", "are"}, 1);
  Exercise1& e = screen();
  EXPECT_FALSE(e.TobbinBox->isVisible());
  type(e, 1, "am");
  EXPECT_FALSE(e.ComCheck->isEnabled());
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  click(e.Option1(1));
  ASSERT_TRUE(e.ComCheck->isEnabled());
  auto seen = onScoreDialog([](ScoreDialog& d) {
    EXPECT_EQ(d.Label1->text(), "You got 1 correct out of 2");
    EXPECT_TRUE(d.Option1->isChecked());
    EXPECT_TRUE(d.Option2->isEnabled());
    EXPECT_EQ(d.Option1->toolTip(), "Return to your answers.");
    QTest::keyClick(&d, Qt::Key_Return);
  });
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_TRUE(played().contains("uhu.wav"));
  EXPECT_EQ(e.Text1(0)->text(), "am");  // Try again leaves the answers
  click(e.Option2(1));
  seen = onScoreDialog([](ScoreDialog& d) {
    EXPECT_EQ(d.Label1->text(), "Well done! All correct.");
    QTest::mouseClick(d.Command1, Qt::LeftButton);
  });
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_EQ(forms::scoreForm(14)->successAnimation(), "Happy1.gif");
  EXPECT_EQ(G.Attempts[2], 2);
  EXPECT_EQ(G.FirstScore[2], 1);
  EXPECT_EQ(G.BestScore[2], 2);
  EXPECT_EQ(G.RecordBest[2], 2);
}

TEST_F(Exercise1Test, ReviewWithoutItsScreenBringsTheDialogBack) {
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.");
  forms::playerWindows().review[1].reset();
  Exercise1& e = screen();
  type(e, 1, "is");
  int shows = 0;
  std::function<void(ScoreDialog&)> act = [&](ScoreDialog& d) {
    if (++shows == 1) {
      d.Option2->setChecked(true);  // the review
    } else {
      d.Option1->setChecked(true);
    }
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    if (shows == 1) onScoreDialog(act);
  };
  onScoreDialog(act);
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  EXPECT_TRUE(test::waitUntil([&] { return shows == 2; }));
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.Text1(0)->text(), "is");  // no review happened: the answers stay
}

TEST_F(Exercise1Test, TryAgainAfterAReviewStartsAfresh) {
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  type(e, 1, "is");
  // The review screen came back: " Try again" selected, TimerReport enabled.
  e.RestartAfterReview = true;
  SelectTryAgain();
  auto seen = chooseOnScoreDialog(1);
  e.RecordScore();
  EXPECT_TRUE(test::waitUntil([&] { return *seen; }));
  EXPECT_TRUE(test::waitUntil([&] { return e.Text1(0)->text().isEmpty(); }));
  EXPECT_FALSE(e.RestartAfterReview);
}

TEST_F(Exercise1Test, EnterMovesThroughTheTypingBoxesOfThePage) {
  typed(1, "I", "am", "here.", true);
  typed(2, "You", "are", "there.", true);
  typed(3, "We", "are", "late.");
  Exercise1& e = screen();
  ASSERT_TRUE(e.Text1(0)->hasFocus());
  QTest::keyClick(e.Text1(0), Qt::Key_Return);
  EXPECT_TRUE(e.Text1(1)->hasFocus());
  QTest::keyClick(e.Text1(1), Qt::Key_Return);
  EXPECT_TRUE(e.Text1(2)->hasFocus());
  QTest::keyClick(e.Text1(2), Qt::Key_Return);  // the last: Check disabled, Next too
  EXPECT_TRUE(e.Text1(2)->hasFocus() || e.Background->hasFocus());
  EXPECT_EQ(e.FirstOfPage, 1);
}

TEST_F(Exercise1Test, BlanksAloneAreNoAnswer) {
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  type(e, 1, "   ");
  EXPECT_EQ(G.Answered[0], 0);
  EXPECT_FALSE(e.ComCheck->isEnabled());
}

TEST_F(Exercise1Test, AnOverlongRowShrinksToTheFloorAndNoFurther) {
  G.TextSize = 17;
  typed(1, QString(400, 'w'), "am", "here.");
  typed(2, "It", "is", "cold.");
  Exercise1& e = screen();
  EXPECT_EQ(e.Label1(0)->font().pointSizeF(), 6);
  QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_EQ(e.Label1(1)->font().pointSizeF(), 17);  // the next row starts again at the size
}

TEST_F(Exercise1Test, LongTitleDropsAPointAtATime) {
  G.ExerciseTitle = QString(200, 'T');
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  EXPECT_EQ(e.FileNameBox->font().pointSizeF(), 6);
  G.ExerciseTitle = "Short";
  e.Timer1.setEnabled(true);
  EXPECT_TRUE(test::waitUntil([&] { return !e.Timer1.Enabled(); }));
  EXPECT_EQ(e.FileNameBox->font().pointSizeF(), 13);
  EXPECT_LE(tk::width(e.FileNameBox), 3855);
}

TEST_F(Exercise1Test, TallPageScrollsWithTheKeys) {
  for (int q = 1; q <= 12; ++q) typed(q, "Sentence", "word", "here.", q < 12);
  Exercise1& e = screen();
  ASSERT_TRUE(e.VScroll1->isVisible());
  EXPECT_GE(e.VScroll1->singleStep(), 1);
  QTest::keyClick(&e, Qt::Key_End);
  EXPECT_EQ(e.VScroll1->value(), e.VScroll1->maximum());
  EXPECT_EQ(tk::top(e.Picture2), 120 - e.VScroll1->maximum());
  EXPECT_TRUE(e.Background->hasFocus());
  QTest::keyClick(&e, Qt::Key_Up);
  EXPECT_EQ(e.VScroll1->value(), std::max(0, e.VScroll1->maximum() - 675));
  QTest::keyClick(&e, Qt::Key_Home);
  EXPECT_EQ(e.VScroll1->value(), 0);
  // Typing in a row below the frame brings it into view.
  e.Text1(11)->setFocus();
  EXPECT_GT(e.VScroll1->value(), 0);
}

TEST_F(Exercise1Test, MissingPictureIsReportedOnceAndDropped) {
  typed(1, "I", "am", "here.");
  G.HasPicture[1] = -1;
  Exercise1& e = screen();
  EXPECT_EQ(dialogs.messages, QStringList{"Picture file not found"});
  EXPECT_EQ(dialogs.titles, QStringList{""}) << "the box has an empty title";
  EXPECT_FALSE(e.Picture1->isVisible());
  EXPECT_EQ(G.HasPicture[1], 0);
}

TEST_F(Exercise1Test, PrefixesShowTheSharedQuestionPicture) {
  G.ExerciseTitle = "Prefixes";
  writeFile(path("app/Images/Question.bmp"), readFile(test::dataDir() + "/Images/Question.bmp"));
  for (int q = 1; q <= 4; ++q) typed(q, "un", "happy", "");
  G.HasPicture[4] = -1;
  Exercise1& e = screen();
  for (int i = 0; i < 3; ++i) QTest::mouseClick(e.ComNext, Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(e.Picture1->isVisible());
}

TEST_F(Exercise1Test, MenuButtonHandsBackToTheMenu) {
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  G.HasWorkToReport = -1;
  QTest::mouseClick(e.ComMenu, Qt::LeftButton);
  Menu& m = forms::menu();
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(G.ReturnTo, 0);
  EXPECT_TRUE(m.Command1->isEnabled());
  EXPECT_EQ(m.TimerTobbinStop.Interval(), 20);
}

TEST_F(Exercise1Test, ClosingSaysGoodbyeInTheImmediateMode) {
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  random.queue({0.6});  // n = 3
  EXPECT_FALSE(e.close());
  EXPECT_EQ(e.tobbinAnimation(), "Goodbye3a.gif");
  EXPECT_EQ(played().back(), "goodbye3.wav");
  EXPECT_EQ(e.TimerEnd.Interval(), 3000);
  EXPECT_FALSE(e.close());  // a second request waits for the same goodbye
  EXPECT_TRUE(test::waitUntil([&] { return endCalls == 1; }, 4000));
}

TEST_F(Exercise1Test, CancelAtTheClosingPromptKeepsTheAnswers) {
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  type(e, 1, "was");
  G.HasWorkToReport = -1;
  G.ReportPrinted = 0;
  MessageForm& prompt = forms::messageForm();
  test::ModalScript script;
  script.then(prompt, [&] {
    EXPECT_EQ(prompt.Label1->Caption(), "Do you want to print a report?");
    QTest::mouseClick(prompt.ComCancel, Qt::LeftButton);
  });
  EXPECT_FALSE(e.close());
  EXPECT_TRUE(script.done());
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.Text1(0)->Text(), "was");
  EXPECT_FALSE(e.TimerEnd.Enabled());
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(printed.documents.empty());
}

TEST_F(Exercise1Test, ClosingInTheEndModeEndsAtOnce) {
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.");
  Exercise1& e = screen();
  e.close();
  EXPECT_EQ(endCalls, 1);
}

TEST_F(Exercise1Test, MaximisingKeepsThePageInPlace) {
  G.MenuLeft = 300;
  G.MenuTop = 200;
  typed(1, "I", "am", "here.");
  // Placed only once showing, a window manager's frame would put it a title
  // bar off its place on its first show.
  test::PlaceWhenMade place(forms::exerciseScreen(1));
  Exercise1& e = screen();
  ASSERT_TRUE(place.made.has_value());
  EXPECT_EQ(tk::twips(place.made->x()), 300);
  EXPECT_EQ(tk::twips(place.made->y()), tk::twips(tk::px(200)));
  EXPECT_EQ(e.Left(), 300);
  e.setState(tk::WindowState::Maximized);
  EXPECT_TRUE(test::waitUntil([&] { return std::abs(tk::left(e.Background) - 1700) < 15; }));
  EXPECT_NEAR(tk::top(e.Background), 1370, 15);
  e.setState(tk::WindowState::Normal);
  EXPECT_TRUE(test::waitUntil([&] { return std::abs(tk::left(e.Background) - 1400) < 15; }));
  EXPECT_EQ(e.Left(), 300);
}

}  // namespace
}  // namespace lx::player
