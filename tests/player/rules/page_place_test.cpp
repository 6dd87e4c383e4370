#include "player/rules/page_place.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lx::player {
namespace {

PageInput page(int height, int width, bool picture = false, bool instruction = false) {
  PageInput in;
  in.pageHeight = height;
  in.frameWidth = width;
  in.picture = picture;
  in.instruction = instruction;
  in.instructionWidth = 5000;
  in.instructionHeight = 330;
  in.titleBottom = 450;  // title box at 120, 330 high
  return in;
}

TEST(PlacePage, SmallPageHasNoBarAndAFrame180Higher) {
  const PagePlace p = PlacePage({}, page(4540, 5000));
  EXPECT_FALSE(p.scroll);
  EXPECT_EQ(p.frameHeight, 4720);
  EXPECT_EQ(p.frameWidth, 6600);  // at least 6600
  EXPECT_EQ(p.frameLeft, (11220 - 6600) / 2 - 60);
  EXPECT_EQ(p.pageLeft, 60);
  EXPECT_EQ(p.frameTop, (6855 - 450 - 4720) / 2 + 450);
}

TEST(PlacePage, TallPageThatFitsUnderTheTitleShowsWhole) {
  const int fit = 6855 - 450 - 60;
  PagePlace p = PlacePage({}, page(fit, 7000));
  EXPECT_FALSE(p.scroll);
  EXPECT_EQ(p.frameHeight, fit + 120);
  p = PlacePage({}, page(fit + 1, 7000));
  EXPECT_TRUE(p.scroll);
  EXPECT_EQ(p.frameHeight, 6015);
  EXPECT_EQ(p.scrollMax, fit + 1 - 6015);
  EXPECT_EQ(p.barLeft, p.frameLeft + p.frameWidth + 240);
}

TEST(PlacePage, TallPageWithPictureScrollsInItsFrame) {
  struct Row {
    bool instruction;
    int height;
  };
  for (const Row& r : {Row{false, 4500}, Row{true, 4245}}) {
    const PagePlace p = PlacePage({}, page(9000, 11130, true, r.instruction));
    EXPECT_TRUE(p.scroll);
    EXPECT_EQ(p.frameHeight, r.height);
    EXPECT_EQ(p.frameWidth, 10275);
    EXPECT_EQ(p.scrollMax, 9000 - r.height);
    EXPECT_EQ(p.largeChange, int(std::nearbyint((9000.0 - r.height) / 15)));
    EXPECT_EQ(p.smallChange, int(std::nearbyint((9000.0 - r.height) / 150)));
    EXPECT_EQ(p.pictureTop, 180);  // 3000 above the frame would be above 495
  }
}

TEST(PlacePage, PictureStands3000AboveAShortFrame) {
  const PagePlace p = PlacePage({}, page(1000, 7000, true));
  EXPECT_EQ(p.frameTop, (5355 - 1180) / 2 + 2190);
  EXPECT_EQ(p.pictureTop, p.frameTop - 3000);
}

TEST(PlacePage, ScrollStepsAreNeverZeroAndAnEmptyRangeHidesTheBar) {
  // 41 to 74 twips to scroll: maximum / 150 rounds to 0.
  PagePlace p = PlacePage({}, page(4500 + 60, 8000, true));
  EXPECT_TRUE(p.scroll);
  EXPECT_EQ(p.scrollMax, 60);
  EXPECT_GE(p.smallChange, 1);
  EXPECT_GE(p.largeChange, 1);
  // A page taller than the threshold but not than the frame: nothing to scroll.
  PageValues v;
  v.scrollAbove = 4000;
  p = PlacePage(v, page(4200, 8000, true));
  EXPECT_FALSE(p.scroll);
  // A page exactly as tall as its frame has nothing to scroll either, with
  // the picture's frame and with the plain one.
  p = PlacePage(v, page(4500, 8000, true));
  EXPECT_EQ(p.frameHeight, 4500);
  EXPECT_FALSE(p.scroll);
  v.plainHeight = 7000;
  p = PlacePage(v, page(7000, 8000));
  EXPECT_EQ(p.frameHeight, 7000);
  EXPECT_FALSE(p.scroll);
}

TEST(PlacePage, InstructionSitsOnTheFrame) {
  // Narrow label: it takes the frame's width and left; the frame moves down
  // by the label's height.
  PageInput in = page(2000, 8000, false, true);
  PagePlace p = PlacePage({}, in);
  const int top = (6855 - 450 - 2180) / 2 + 450;
  EXPECT_EQ(p.frameTop, top + 330);
  EXPECT_EQ(p.instructionTop, top + 330 - 330 - 240);
  EXPECT_EQ(p.instructionWidth, 8000);
  EXPECT_EQ(p.instructionLeft, p.frameLeft);
  // Wider than the frame: centred on 11280.
  in.instructionWidth = 9000;
  p = PlacePage({}, in);
  EXPECT_EQ(p.instructionLeft, (11280 - 9000) / 2);
  // A frame over 3600 high: 30 above it.
  in = page(4000, 8000, false, true);
  p = PlacePage({}, in);
  EXPECT_EQ(p.instructionTop, p.frameTop - 330 - 30);
}

TEST(PlacePage, AFramePastTheRightLimitMovesToTheLeft) {
  EXPECT_EQ(PlacePage({}, page(9000, 11130, true)).frameLeft, 240);
  EXPECT_EQ(PlacePage({}, page(9000, 9000, true)).frameLeft, (11220 - 9000) / 2);
  EXPECT_EQ(PlacePage({}, page(9000, 11130)).frameLeft, 240);
}

}  // namespace
}  // namespace lx::player
