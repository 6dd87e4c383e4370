// The three row layouts in their windows: the rows' texts and places, and
// the fitting of a row too wide for its page.
#include <QTest>

#include "app/menu.h"
#include "player/one_line_rows.h"
#include "player/three_part_rows.h"
#include "player/two_line_rows.h"
#include "viewer_test_support.h"

namespace lx {
namespace {

class RowLayoutsTest : public test::ViewerTest {};

const QString kLong =
    "When we arrived at the station the train had already left, so we waited on the cold platform for the next one";

TEST_F(RowLayoutsTest, EachLayoutHasItsReadingAndReviewWindow) {
  EXPECT_NE(dynamic_cast<player::ShowText1*>(forms::readingScreen(1)), nullptr);
  EXPECT_NE(dynamic_cast<player::ShowText2*>(forms::readingScreen(2)), nullptr);
  EXPECT_NE(dynamic_cast<player::ShowText3*>(forms::readingScreen(3)), nullptr);
  EXPECT_NE(dynamic_cast<player::ShowWrongAnswers1*>(forms::reviewScreen(1)), nullptr);
  EXPECT_NE(dynamic_cast<player::ShowWrongAnswers2*>(forms::reviewScreen(2)), nullptr);
  EXPECT_NE(dynamic_cast<player::ShowWrongAnswers3*>(forms::reviewScreen(3)), nullptr);
}

TEST_F(RowLayoutsTest, ALongSentenceShrinksAndTheOthersKeepTheirSize) {
  G.ExerciseType = 0;
  gap(1, "", kLong, "and the one after that.");
  gap(2, "Water", "boils", "at 100 degrees.");
  player::ReadingScreen& v = reading(1);
  auto& rows = static_cast<player::OneLineRows&>(v.rows());
  const double shrunk = rows.TextLabel(0)->font().pointSizeF();
  EXPECT_LT(shrunk, G.TextSize);
  EXPECT_GE(shrunk, 6);
  EXPECT_LE(tk::width(rows.TextLabel(0)), tk::width(v.Picture2));
  click(v.ComNext);
  EXPECT_EQ(rows.TextLabel(1)->font().pointSizeF(), G.TextSize);
}

TEST_F(RowLayoutsTest, NoTextFromAFileCanHangTheFitting) {
  const QString endless = kLong.repeated(30);
  G.ExerciseType = 0;
  gap(1, "", endless, ".");
  G.ItemCorrect = {};
  for (int layout : {1, 2, 3}) {
    SCOPED_TRACE(layout);
    G.ExerciseType = layout == 2 ? 8 : layout == 3 ? 9 : 0;
    G.QuestionKind[1] = layout == 2 ? 7 : layout == 3 ? 8 : 2;
    player::ReadingScreen& r = reading(layout);
    EXPECT_EQ(test::rowLabel(r, 0)->font().pointSizeF(), 6);  // the floor, overflowing
    r.ComStop_Click();
    forms::menu().Timer2.setEnabled(false);  // no choose-task dialog to answer here
    player::ReviewScreen& w = review(layout);
    EXPECT_FALSE(w.rows().row(0)->isHidden());
    w.ComStop_Click();
    forms::menu().Timer2.setEnabled(false);
  }
}

TEST_F(RowLayoutsTest, AReviewRowShrinksToItsFrame) {
  G.ExerciseType = 0;
  gap(1, "", kLong + kLong.left(40), ".");
  gap(2, "Water", "boils", "at 100 degrees.");
  G.ItemCorrect = {};
  player::ReviewScreen& v = review(1);
  auto& rows = static_cast<player::OneLineRows&>(v.rows());
  EXPECT_LT(rows.TextLabel(0)->font().pointSizeF(), G.TextSize);
  EXPECT_LE(tk::width(rows.TextLabel(0)), tk::width(v.TextFrame));
  EXPECT_EQ(rows.TextLabel(1)->font().pointSizeF(), G.TextSize);
}

TEST_F(RowLayoutsTest, TwoLineItemsShrinkBothLinesTogether) {
  G.ExerciseType = 12;
  G.QuestionCount = 2;
  G.QuestionKind[1] = G.QuestionKind[2] = 6;
  G.Sentence[1] = "He went to school.";
  G.TextBefore[1] = "He didn't go to school.";
  G.Sentence[2] = "Short.";
  G.TextBefore[2] = kLong;
  player::ReadingScreen& v = reading(2);
  auto& rows = static_cast<player::TwoLineRows&>(v.rows());
  EXPECT_EQ(rows.TextLabel(0)->Caption(), QString("He went to school.\nHe didn't go to school."));
  EXPECT_EQ(tk::height(rows.TextLabel(0)), 60 * G.TextSize + 15);
  click(v.ComNext);
  tk::Label* item = rows.TextLabel(1);
  EXPECT_LT(item->font().pointSizeF(), G.TextSize);
  EXPECT_LE(tk::width(item), tk::width(v.Picture2));
  EXPECT_EQ(tk::top(item), test::snapped(60 * G.TextSize + 15));
}

TEST_F(RowLayoutsTest, ThreePartsStandWhereTheirMarksWantThem) {
  G.ExerciseType = 9;
  const struct {
    const char* before;
    const char* target;
    const char* after;
    bool beforeShown;
    int gap;
  } rows[] = {{"", "Under", "the bridge we met.", false, 90},
              {"The cat sat", "on", ".", true, 0},
              {"She is", "very", ", very tired.", true, 0},
              {"We left", "early", ". Then it rained.", true, 90},
              {"He is", "tall", "", true, 90}};
  int q = 0;
  for (const auto& r : rows) {
    ++q;
    G.QuestionKind[q] = 8;
    G.TextBefore[q] = r.before;
    G.Sentence[q] = r.target;
    G.TextAfter[q] = r.after;
  }
  G.QuestionCount = q;
  player::ReadingScreen& v = reading(3);
  auto& parts = static_cast<player::ThreePartRows&>(v.rows());
  for (int i = 0; i < q; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) click(v.ComNext);
    tk::Label* before = parts.Label1(i);
    tk::Label* target = parts.Label2(i);
    tk::Label* after = parts.Label3(i);
    EXPECT_EQ(!before->isHidden(), rows[i].beforeShown);
    EXPECT_EQ(tk::left(target), rows[i].beforeShown ? test::snapped(tk::width(before) + 90) : 0);
    EXPECT_TRUE(target->font().underline());
    EXPECT_NEAR(tk::left(after), tk::left(target) + tk::width(target) + rows[i].gap, 15);
    EXPECT_EQ(test::rowColour(v, i), QColor(Qt::red));
  }
}

TEST_F(RowLayoutsTest, ThreePartsShrinkTogetherAndKeepTheirPlaces) {
  G.ExerciseType = 9;
  G.QuestionCount = 1;
  G.QuestionKind[1] = 8;
  G.TextBefore[1] = kLong;
  G.Sentence[1] = "quickly";
  G.TextAfter[1] = "to the end of the road and back again before the rain.";
  player::ReadingScreen& v = reading(3);
  auto& parts = static_cast<player::ThreePartRows&>(v.rows());
  const double size = parts.Label1(0)->font().pointSizeF();
  EXPECT_LT(size, G.TextSize);
  EXPECT_EQ(parts.Label2(0)->font().pointSizeF(), size);
  EXPECT_EQ(parts.Label3(0)->font().pointSizeF(), size);
  // The places were set at the larger size: the parts now stand apart.
  EXPECT_GT(tk::left(parts.Label2(0)), tk::width(parts.Label1(0)) + 90);
}

TEST_F(RowLayoutsTest, AClickOnAPartLeavesTheFocusAndOneOnTheBoxMovesIt) {
  G.ExerciseType = 9;
  for (int q : {1, 2, 3}) {
    G.QuestionKind[q] = 8;
    G.TextBefore[q] = "The cat sat";
    G.Sentence[q] = "on";
    G.TextAfter[q] = "the mat.";
  }
  G.QuestionCount = 3;
  player::ReadingScreen& v = reading(3);
  auto& parts = static_cast<player::ThreePartRows&>(v.rows());
  click(v.ComNext);
  click(v.ComNext);
  ASSERT_TRUE(v.ComStop->hasFocus());
  click(parts.Label2(0));
  EXPECT_EQ(v.CurrentSentence, 1);
  EXPECT_TRUE(v.ComStop->hasFocus());
  QTest::mouseClick(parts.QuestionBox(1), Qt::LeftButton, {}, QPoint(tk::px(tk::width(parts.QuestionBox(1))) - 3, 3));
  EXPECT_EQ(v.CurrentSentence, 2);
  EXPECT_TRUE(v.ComNext->hasFocus());
}

}  // namespace
}  // namespace lx
