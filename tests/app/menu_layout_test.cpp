#include <QTest>
#include <array>
#include <map>

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

// Widgets hold whole pixels: a place read back may be off by up to a pixel.
constexpr int kPixel = 15;

using Col3 = std::array<int, 3>;  // TextSize 12, 14, 16 and 17

struct Range {
  int first, last;
  Col3 value;
};

const Range kPointerLefts[] = {
    {6, 14, {2220, 2370, 2805}}, {15, 20, {1860, 1980, 2400}},
    {21, 28, {1850, 1980, 2355}}, {29, 37, {1995, 2175, 2595}}};

const Range kBoxWidths[] = {
    {5, 7, {2045, 2225, 2665}},   {8, 10, {2045, 2225, 2605}},  {11, 13, {2235, 2415, 2805}},
    {14, 14, {3120, 3480, 3765}}, {15, 15, {3120, 3480, 4125}}, {16, 19, {2580, 2760, 3330}},
    {20, 22, {2865, 3165, 3765}}, {23, 27, {2650, 3020, 3480}}, {28, 31, {2840, 3180, 3780}},
    {32, 33, {2610, 2910, 3480}}, {34, 36, {2670, 2970, 3540}}};

const std::map<int, Col3> kBoxTops = {
    {5, {855, 855, 855}},    {6, {1185, 1185, 1245}},  {7, {1515, 1515, 1635}},  {8, {1330, 1335, 1335}},
    {9, {1665, 1665, 1725}}, {10, {1995, 1995, 2115}}, {11, {1815, 1815, 1815}}, {12, {2145, 2145, 2205}},
    {13, {2475, 2475, 2595}}, {14, {855, 855, 855}},   {15, {1200, 1200, 1260}}, {16, {1185, 1185, 1245}},
    {17, {1530, 1530, 1650}}, {18, {1860, 1860, 2040}}, {19, {2190, 2190, 2430}}, {20, {1665, 1665, 1725}},
    {21, {2010, 2010, 2130}}, {22, {2335, 2340, 2520}}, {23, {1995, 1995, 2115}}, {24, {2340, 2340, 2520}},
    {25, {2670, 2670, 2915}}, {26, {3000, 3000, 3295}}, {27, {3330, 3330, 3685}}, {28, {1815, 1815, 1815}},
    {29, {2160, 2160, 2220}}, {30, {2495, 2495, 2610}}, {31, {2840, 2825, 3000}}, {32, {2150, 2150, 2210}},
    {33, {2495, 2495, 2610}}, {34, {2475, 2475, 2595}}, {35, {2820, 2820, 2995}}, {36, {3150, 3150, 3390}}};

const std::map<int, int> kBoxLines = {
    {5, 2},  {6, 4},  {7, 3},  {8, 2},  {9, 3},  {10, 5}, {11, 4}, {12, 2}, {13, 3}, {14, 7}, {15, 14},
    {16, 4}, {17, 6}, {18, 4}, {19, 3}, {20, 6}, {21, 8}, {22, 5}, {23, 4}, {24, 6}, {25, 4}, {26, 6},
    {27, 3}, {28, 11}, {29, 3}, {30, 4}, {31, 9}, {32, 2}, {33, 4}, {34, 8}, {35, 8}, {36, 8}};

// The headings of each box with the top of its first one.
const Range kHeadingRuns[] = {{1, 1, {60, 60, 60}},   {2, 2, {60, 60, 60}},   {3, 3, {60, 60, 60}},
                              {4, 4, {60, 60, 60}},   {5, 5, {60, 60, 60}},   {6, 8, {480, 480, 480}},
                              {9, 11, {480, 480, 480}}, {12, 14, {480, 480, 480}}, {15, 16, {}},
                              {17, 20, {}},           {21, 23, {}},           {24, 28, {}},
                              {29, 32, {}},           {33, 34, {}},           {35, 37, {}}};

const int kBoxStarts[] = {0, 8, 11, 13, 20, 34, 38, 44, 48, 51, 57, 65, 70, 74, 80, 84, 90, 93, 104,
                          107, 111, 120, 122, 126, 134, 142, 150};

int fromRanges(const auto& ranges, int index, int col) {
  for (const Range& r : ranges)
    if (index >= r.first && index <= r.last) return r.value[col];
  ADD_FAILURE() << "no range for " << index;
  return 0;
}

struct SizeCase {
  int size;
  int col;
  int lineHeight;
  int lineFont;
  int masterWidth, masterHeight, expanded, expandedUk, comLeft, comTop;
};

const SizeCase kSizes[] = {
    {12, 0, 330, 11, 2505, 430, 1500, 3150, 2145, 60},
    {14, 1, 330, 13, 2685, 430, 1500, 3150, 2280, 60},
    {16, 2, 390, 15, 3090, 495, 1680, 3630, 2745, 90},
    {17, 2, 390, 15, 3090, 495, 1680, 3630, 2745, 90},
};

class MenuLayoutTest : public test::AppTest {};

TEST_F(MenuLayoutTest, ArrangeMenuFollowsTheTablesAtEachTextSize) {
  Menu& m = forms::menu();
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.size);
    G.TextSize = static_cast<i16>(c.size);
    m.ArrangeMenu();
    const int lh = c.lineHeight;

    for (tk::CommandButton* b : {m.Command1, m.Command2, m.Command3, m.Command4, m.Command5, m.Command6})
      EXPECT_EQ(b->font().pointSizeF(), c.size - 1);

    for (const Range& run : kHeadingRuns) {
      for (int k = run.first; k <= run.last; ++k) {
        tk::Label* h = m.ChoicesHeading(k);
        const int top = run.value[c.col] + (k - run.first) * lh;
        EXPECT_NEAR(tk::top(h), top, kPixel) << "heading " << k;
        EXPECT_NEAR(tk::height(h), lh, kPixel) << "heading " << k;
        EXPECT_EQ(h->font().pointSizeF(), c.lineFont) << "heading " << k;
        if (k < 6) continue;
        tk::Label* p = m.Pointer(k);
        EXPECT_EQ(tk::top(p), tk::top(h)) << "pointer " << k;
        EXPECT_NEAR(tk::left(p), fromRanges(kPointerLefts, k, c.col), kPixel) << "pointer " << k;
        EXPECT_EQ(p->font().pointSizeF(), c.size) << "pointer " << k;
      }
    }

    for (int b = 0; b + 1 < int(std::size(kBoxStarts)); ++b) {
      for (int pos = kBoxStarts[b]; pos < kBoxStarts[b + 1]; ++pos) {
        tk::Label* l = m.TopicLabel(G.TopicOrder[pos]);
        const int top = (b == 0 ? 480 : 0) + (pos - kBoxStarts[b]) * lh;
        EXPECT_NEAR(tk::top(l), top, kPixel) << "position " << pos;
        EXPECT_EQ(tk::left(l), 0);
        EXPECT_NEAR(tk::height(l), lh, kPixel) << "position " << pos;
        EXPECT_EQ(l->font().pointSizeF(), c.lineFont);
        EXPECT_GE(tk::width(l), tk::width(l->parentWidget())) << "a topic spans its box";
      }
    }

    for (int b = 0; b <= 4; ++b) {
      EXPECT_NEAR(tk::width(m.ChoicesBox(b)), c.masterWidth, kPixel) << "box " << b;
      EXPECT_NEAR(tk::height(m.ChoicesBox(b)), c.masterHeight, kPixel) << "box " << b;
      EXPECT_NEAR(tk::left(m.ComMaster(b)), c.comLeft, kPixel);
      EXPECT_EQ(tk::top(m.ComMaster(b)), c.comTop);
      EXPECT_EQ(tk::width(m.ComMaster(b)), 270);
    }
    EXPECT_EQ(m.ExpandedHeight[1], c.expanded);
    EXPECT_EQ(m.ExpandedHeight[2], c.expanded);
    EXPECT_EQ(m.ExpandedHeight[3], c.expanded);
    EXPECT_EQ(m.ExpandedHeight[4], c.expandedUk);

    auto rightEdge = [&](int box) { return tk::left(m.ChoicesBox(box)) + tk::width(m.ChoicesBox(box)); };
    for (int b = 5; b <= 36; ++b) {
      const tk::PictureBox* box = m.ChoicesBox(b);
      EXPECT_NEAR(tk::width(box), fromRanges(kBoxWidths, b, c.col), kPixel) << "box " << b;
      EXPECT_NEAR(tk::top(box), kBoxTops.at(b)[c.col], kPixel) << "box " << b;
      EXPECT_NEAR(tk::height(box), kBoxLines.at(b) * lh, kPixel) << "box " << b;
      const int parent = b <= 13 ? 1 : b <= 19 ? 5 : b <= 27 ? 8 : 11;
      EXPECT_EQ(tk::left(box), rightEdge(parent) - 60) << "box " << b;
    }
  }
  EXPECT_EQ(tk::left(m.ChoicesBox(5)), 360 + 3090 - 60);
}

TEST_F(MenuLayoutTest, AnotherTextSizeSetsOnlyTheFonts) {
  Menu& m = forms::menu();
  const QRect box5 = m.ChoicesBox(5)->geometry();
  const QRect heading7 = m.ChoicesHeading(7)->geometry();
  const QRect master = m.ChoicesBox(1)->geometry();
  G.TextSize = 18;
  m.ArrangeMenu();
  EXPECT_EQ(m.ChoicesHeading(7)->font().pointSizeF(), 15);
  EXPECT_EQ(m.TopicLabel(0)->font().pointSizeF(), 15);
  EXPECT_EQ(m.Pointer(7)->font().pointSizeF(), 18);
  EXPECT_EQ(m.Command5->font().pointSizeF(), 17);
  EXPECT_EQ(m.ChoicesBox(5)->geometry(), box5);
  EXPECT_EQ(m.ChoicesHeading(7)->geometry(), heading7);
  m.CloseMenus();
  EXPECT_EQ(m.ChoicesBox(1)->geometry(), master) << "no one-line height for this size";
}

}  // namespace
}  // namespace lx
