#include "player/rules/viewer_geometry.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "player/rules/question_picture.h"

namespace lx::viewer {
namespace {

struct FrameCase {
  const char* what;
  bool review;
  int layout;
  FrameInput in;
  int height, top, left, width, pageLeft, pageWidth;
  bool bar;
  int max, small, large, barLeft;
};

const FrameCase kFrames[] = {
    // Ten one-line rows at 14 fit: the frame is the rows + 60.
    {"fits", false, 1, {4170, 8000, false, 14, 4200}, 4260, 1855, 1580, 8000, 120, 7910, false, 0, 0, 0, 0},
    // A page a little over 4530 without a picture still fits a frame of 4800.
    {"fits 4800", false, 1, {4590, 8000, false, 14, 4620}, 4800, 1585, 1580, 8000, 120, 7910, false, 0, 0, 0, 0},
    // With a picture the bar comes; its steps round halves to even.
    {"picture bar", false, 1, {5825, 10500, true, 12, 5885}, 4290, 2662, 412, 9855, 60, 9765, true, 1625, 15, 162,
     10507},
    {"picture bar, big", false, 1, {27000, 8000, true, 12, 27060}, 4290, 2662, 1340, 8000, 120, 7910, true, 22800,
     152, 2280, 9580},
    // Without a picture the steps are a fifth and a fiftieth.
    {"tall, no picture", true, 2, {5910, 7000, false, 16, 5850}, 5280, 1315, 1870, 7000, 120, 6910, true, 720, 14,
     144, 8990},
    // A bar with nothing to scroll is left out.
    {"nothing to scroll, picture", false, 1, {4590, 8000, true, 14, 4620}, 4680, 2467, 1580, 8000, 120, 7910, false,
     0, 0, 0, 0},
    {"nothing to scroll", false, 2, {4830, 8000, false, 16, 4875}, 5850, 1300, 1700, 8000, 120, 7910, false, 0, 0, 0,
     0},
    // Fixed frame heights of the two-line layout, and the page + 120 / 180.
    {"two lines fixed", false, 2, {4350, 7000, false, 12, 4410}, 4410, 2020, 2200, 7000, 120, 6910, false, 0, 0, 0,
     0},
    {"three parts", false, 3, {1830, 6600, false, 16, 1800}, 1950, 3010, 2340, 6600, 120, 6510, false, 0, 0, 0, 0},
    {"review page + 180", true, 1, {1230, 20000, false, 14, 1260}, 1410, 3250, 135, 11130, 60, 11040, false, 0, 0, 0,
     0},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class Frames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frames, SizeAndPlace) {
  const FrameCase& c = GetParam();
  const FrameFit f = FitSentenceFrame(ConstantsOf(c.review, c.layout), c.in);
  EXPECT_EQ(f.height, c.height);
  EXPECT_EQ(f.top, c.top);
  EXPECT_EQ(f.left, c.left);
  EXPECT_EQ(f.width, c.width);
  EXPECT_EQ(f.pageLeft, c.pageLeft);
  EXPECT_EQ(f.pageWidth, c.pageWidth);
  EXPECT_EQ(f.scrollBar, c.bar);
  if (c.bar) {
    EXPECT_EQ(f.scrollMax, c.max);
    EXPECT_EQ(f.smallChange, c.small);
    EXPECT_EQ(f.largeChange, c.large);
    EXPECT_EQ(f.scrollLeft, c.barLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, Frames, ::testing::ValuesIn(kFrames), 
                         test::CaseName<::testing::TestParamInfo<FrameCase>>);

TEST(Frames, StepsAreNeverZero) {
  // A maximum of 10 would give a small change of 0.2.
  const FrameFit f = FitSentenceFrame(ConstantsOf(true, 2), {4930, 7000, false, 17, 0});
  ASSERT_TRUE(f.scrollBar);
  EXPECT_EQ(f.scrollMax, 10);
  EXPECT_EQ(f.smallChange, 1);
  EXPECT_EQ(f.largeChange, 2);
}

TEST(Scrolling, ForwardBringsTheRowsBottomToTheFramesBottom) {
  // Row 11 of 390 in a frame of 4290, page at the top, bar at 0 of 1590.
  ScrollStep s = ScrollForward(4290, 390, 4290, 0, 0, 1590, false);
  ASSERT_TRUE(s.pageTop);
  EXPECT_EQ(*s.pageTop, -390);
  EXPECT_EQ(s.value, 390);
  // The last row takes the bar to its end.
  s = ScrollForward(5460, 390, 4290, -1170, 1170, 1590, true);
  EXPECT_EQ(s.value, 1590);
  // A row still inside the frame moves nothing.
  s = ScrollForward(3510, 390, 4290, 0, 0, 1590, false);
  EXPECT_FALSE(s.pageTop);
  EXPECT_EQ(s.value, 0);
}

TEST(Scrolling, BackMovesOneRowWhenTheRowIsAtTheTop) {
  ScrollStep s = ScrollBack(390, 390, 120, -780, 780, false);
  ASSERT_TRUE(s.pageTop);
  EXPECT_EQ(*s.pageTop, -390);
  EXPECT_EQ(s.value, 390);
  s = ScrollBack(0, 390, 120, -390, 390, true);
  EXPECT_EQ(s.value, 0);
  // The row is well inside the frame: nothing moves.
  s = ScrollBack(1560, 390, 120, -390, 390, false);
  EXPECT_FALSE(s.pageTop);
  EXPECT_EQ(s.value, 390);
}

TEST(QuestionPicture, StretchedOrAtItsOwnSizeCentred) {
  // Inside the frame's border of 15.
  EXPECT_EQ(PlaceQuestionPicture({600, 450}, true), QRect(15, 15, 3225, 2265));
  EXPECT_EQ(PlaceQuestionPicture({1225, 265}, false), QRect(1015, 1015, 1225, 265));
  EXPECT_EQ(PlaceQuestionPicture({4000, 3000}, false), QRect(15, 15, 4000, 3000));
  EXPECT_EQ(PlaceQuestionPicture({3225, 1000}, false), QRect(15, 647, 3225, 1000));
}

}  // namespace
}  // namespace lx::viewer
