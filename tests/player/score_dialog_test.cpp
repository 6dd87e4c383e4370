#include "player/score_dialog.h"

#include <QTest>

#include "anigif/ucanigif.h"
#include "player_fixture.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

class ScoreDialogTest : public test::PlayerTest {};

TEST_F(ScoreDialogTest, OneDialogPerTextSize) {
  struct Row {
    int textSize, width, height, okLeft, okTop;
    double font;
  };
  const Row rows[] = {{12, 4665, 3720, 1680, 3000, 12},
                      {14, 5190, 3930, 1920, 3240, 14.25},
                      {16, 5505, 3855, 2040, 3120, 15.75},
                      {17, 5760, 4365, 2280, 3720, 17.25}};
  for (const Row& r : rows) {
    ScoreDialog* d = forms::scoreForm(r.textSize);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(tk::width(d), r.width, 15);
    EXPECT_NEAR(tk::height(d), r.height, 15);
    EXPECT_NEAR(tk::left(d->Command1), r.okLeft, 15);
    EXPECT_NEAR(tk::top(d->Command1), r.okTop, 15);
    EXPECT_EQ(d->Label1->font().pointSizeF(), r.font);
    EXPECT_EQ(d->Option2->text(), " See which ones were wrong");
    // Stacked 1, 2, 5, 3, 4 from the top.
    EXPECT_LT(tk::top(d->Option2), tk::top(d->Option5));
    EXPECT_LT(tk::top(d->Option5), tk::top(d->Option3));
    EXPECT_LT(tk::top(d->Option3), tk::top(d->Option4));
    // Without a window frame the dialog draws its own border.
    const QImage shot = d->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, shot.height() / 2), QColor(0x40, 0x40, 0x40)) << r.textSize;
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 1), QColor(0x40, 0x40, 0x40)) << r.textSize;
  }
  EXPECT_EQ(forms::scoreForm(15), nullptr);
  EXPECT_EQ(forms::scoreForm(18), nullptr);
}

TEST_F(ScoreDialogTest, ResultLineStaysWithinTheLargestDialog) {
  ScoreDialog* d = forms::scoreForm(17);
  d->Fill(10, 20, true);
  EXPECT_EQ(d->Label1->text(), "You got 10 correct out of 20");
  EXPECT_GE(tk::left(d->Label1), 0);
  EXPECT_LE(tk::left(d->Label1) + tk::width(d->Label1), tk::width(d) + 15);
}

TEST_F(ScoreDialogTest, FillSelectsByTheResult) {
  ScoreDialog* d = forms::scoreForm(14);
  d->Fill(7, 10, true);
  EXPECT_TRUE(d->Option1->isChecked());
  EXPECT_TRUE(d->Option2->isEnabled());
  EXPECT_EQ(d->Choice(), 1);
  d->Fill(10, 10, true);
  EXPECT_TRUE(d->Option4->isChecked());
  EXPECT_FALSE(d->Option2->isEnabled());
  EXPECT_EQ(d->Choice(), 4);
  d->Fill(3, 5, false);  // a screen that never offers the review
  EXPECT_FALSE(d->Option2->isEnabled());
}

TEST_F(ScoreDialogTest, NoteOptionAndTryAgainReachAllFour) {
  SetScoreNoteOption(true);
  for (int size : {12, 14, 16, 17}) EXPECT_TRUE(forms::scoreForm(size)->Option3->isEnabled());
  SetScoreNoteOption(false);
  for (int size : {12, 14, 16, 17}) {
    EXPECT_FALSE(forms::scoreForm(size)->Option3->isEnabled());
    forms::scoreForm(size)->Option4->setChecked(true);
  }
  SelectTryAgain();
  for (int size : {12, 14, 16, 17}) EXPECT_EQ(forms::scoreForm(size)->Choice(), 1);
}

TEST_F(ScoreDialogTest, SuccessAnimationsTakeTurnsInTheEndMode) {
  G.CheckImmediately = 0;
  ScoreDialog* d = forms::scoreForm(14);
  QStringList seen;
  for (int i = 0; i < 8; ++i) {
    d->Fill(5, 5, true);
    d->Timer1_Timer();
    EXPECT_TRUE(d->Success0->isVisibleTo(d));
    EXPECT_TRUE(d->Timer2.Enabled());
    seen << d->successAnimation();
  }
  EXPECT_EQ(seen, (QStringList{"Happy1.gif", "Happy2.gif", "Happy3.gif", "Happy4.gif", "Happy5.gif", "Happy6.gif",
                               "Happy7.gif", "Happy1.gif"}));
  // Not at full marks, and never in the immediate mode.
  d->Success0->setVisible(false);
  d->Fill(4, 5, true);
  d->Timer1_Timer();
  EXPECT_FALSE(d->Success0->isVisibleTo(d));
  G.CheckImmediately = -1;
  d->Fill(5, 5, true);
  d->Timer1_Timer();
  EXPECT_FALSE(d->Success0->isVisibleTo(d));
  EXPECT_EQ(d->Option1->toolTip(), "");
}

TEST_F(ScoreDialogTest, DoubleClickOnAnOptionIsOk) {
  ScoreDialog* d = forms::scoreForm(14);
  d->Fill(3, 5, true);
  QTimer::singleShot(50, d, [d] {
    QTest::mouseDClick(d->Option5, Qt::LeftButton, {}, QPoint(8, d->Option5->height() / 2));
    EXPECT_TRUE(d->isVisible());  // no double-click action on " See all the sentences"
    QTest::mouseDClick(d->Option3, Qt::LeftButton, {}, QPoint(8, d->Option3->height() / 2));
  });
  SetScoreNoteOption(true);
  d->ShowModal();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->Choice(), 3);
  EXPECT_TRUE(sound.played.last().endsWith("blank.wav"));
}

}  // namespace
}  // namespace lx
