// The line-order and halves lists as plain rules: rows, drops, fitting,
// the frame's place and the marking.
#include "fake_ruler.h"
#include "player/rules/halves.h"
#include "player/rules/line_order.h"
#include "test_support.h"

namespace lx::player {
namespace {

using test::FakeRuler;

std::vector<int> rows(const LineBoard& b) {
  std::vector<int> r;
  for (int k = 0; k < b.count(); ++k) r.push_back(b.rowOf(k));
  return r;
}

TEST(LineBoardTest, DropsMoveOneLineAndCloseUpTheOthers) {
  struct Case {
    int label, target;
    std::vector<int> rows;
  } cases[] = {
      {4, 1, {0, 2, 3, 4, 1}},   // row 5 onto row 2: rows 2 to 4 move down
      {1, 4, {0, 4, 1, 2, 3}},   // row 2 onto row 5: rows 3 to 5 move up
      {2, 2, {0, 1, 2, 3, 4}},   // onto itself: nothing
      {0, 99, {4, 0, 1, 2, 3}},  // past the last row: the last row
  };
  for (const Case& c : cases) {
    LineBoard b(5);
    b.moveTo(c.label, c.target);
    EXPECT_EQ(rows(b), c.rows) << c.label << " to " << c.target;
  }
}

TEST(LineBoardTest, ManyDropsLeaveOneLabelInEveryRow) {
  LineBoard b(6);
  for (auto [label, target] : {std::pair{0, 5}, {3, 0}, {5, 2}, {2, 2}, {1, 4}, {4, 1}}) b.moveTo(label, target);
  std::vector<int> r = rows(b);
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (int row = 0; row < 6; ++row) EXPECT_EQ(b.rowOf(b.labelInRow(row)), row);
}

TEST(RowOfDropTest, WholeRowsUnderThePointer) {
  struct Case {
    int y, rows, expect;
  } cases[] = {{0, 5, 0}, {419, 5, 0}, {420, 5, 1}, {2099, 5, 4}, {5000, 5, 4}, {-30, 5, 0}, {100, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(RowOfDrop(c.y, 420, c.rows), c.expect) << c.y;
}

TEST(MarkLinesTest, EachRowByTheCaptionStandingInIt) {
  LineBoard b(4);
  const QStringList lines{"One.", "Two.", "Two.", "Three."};
  // Label 0 shows "Two.", 1 "One.", 2 "Two.", 3 "Three.".
  const QStringList captions{"Two.", "One.", "Two.", "Three."};
  EXPECT_EQ(MarkLines(b, captions, lines), (std::vector<bool>{false, false, true, true}));
  b.moveTo(1, 0);  // "One." to the top: the two equal lines are interchangeable
  EXPECT_EQ(MarkLines(b, captions, lines), (std::vector<bool>{true, true, true, true}));
}

TEST(FitLinesTest, WideLinesAndTallListsShrink) {
  FakeRuler ruler;
  const QString wide(80, 'x');  // 11200 at 14 points
  {
    const LineFit f = FitLines({"short", wide}, 14, 6810, ruler);
    EXPECT_EQ(f.points, (std::vector<double>{14, 13}));
    EXPECT_EQ(f.rowHeight, 420);  // the narrower line keeps the row height
    EXPECT_EQ(f.maxLineWidth, 10400);
    EXPECT_FALSE(f.shrunkForHeight);
  }
  {
    QStringList many(15, "a line");
    many[3] = wide;
    const LineFit f = FitLines(many, 14, 5000, ruler);
    EXPECT_TRUE(f.shrunkForHeight);
    EXPECT_EQ(f.commonPoints, 11);
    EXPECT_EQ(f.rowHeight, 330);
    EXPECT_EQ(f.points[3], 11);
    EXPECT_EQ(f.listHeight, 15 * 330);
    // The frame keeps the width the lines had before the list was lowered.
    EXPECT_EQ(f.maxLineWidth, 10400);
  }
  {
    const LineFit f = FitLines(QStringList(15, "x"), 14, 10, ruler);
    EXPECT_EQ(f.commonPoints, kFontFloor);  // stops at the floor and overflows
    EXPECT_EQ(f.listHeight, 15 * 180);
  }
  {
    const LineFit f = FitLines({"Only one line."}, 12, 6810, ruler);  // one row, its own height
    EXPECT_EQ(f.listHeight, 360);
  }
}

TEST(ListFrameTest, CentredUnderTheTitleWithTheInstructionAbove) {
  ListFrameInput in;
  in.titleBottom = 450;
  in.listWidth = 3000;
  in.listHeight = 2000;
  ListFrame f = PlaceListFrame(in);
  EXPECT_EQ(f.width, 6600);
  EXPECT_EQ(f.left, (11280 - 6600) / 2);
  EXPECT_EQ(f.height, 2120);
  EXPECT_EQ(f.top, (7380 - 450 - 2120) / 2 + 450);

  in.listWidth = 20000;
  in.hasInstruction = true;
  in.bandWithInstruction = 7080;
  in.labelWidth = 5000;
  in.labelHeight = 300;
  f = PlaceListFrame(in);
  EXPECT_EQ(f.width, 11130);
  EXPECT_EQ(f.top, (7080 - 450 - 2120 + 300) / 2 + 450);
  EXPECT_EQ(f.labelTop, f.top - 300 - 30);
  EXPECT_EQ(f.labelLeft, f.left);  // the frame is wider: the label takes its width
  EXPECT_EQ(f.labelWidth, 11130);

  // A list that leaves no room above it: the instruction under the title,
  // the frame under the instruction.
  in.listWidth = 6600;
  in.labelWidth = 8000;
  in.listHeight = 6200;
  f = PlaceListFrame(in);
  EXPECT_EQ(f.labelTop, 480);
  EXPECT_EQ(f.top, 810);
  EXPECT_EQ(f.labelLeft, f.left - 700);
  EXPECT_EQ(ListRoom(7260, 450, true, 300), 7260 - 450 - 480);
  EXPECT_EQ(ListRoom(7260, 450, false, 300), 6810);
}

// ---- halves

HalvesBoard board(int gap) {
  // Three rows 420 high; first parts 200, 400 and 300 wide; the column at 2600.
  return HalvesBoard({200, 400, 300}, 2600, 420, gap);
}

TEST(HalvesBoardTest, WhereADroppedSecondPartGoes) {
  struct Case {
    const char* what;
    int gap;
    int x, y;
    HalvesBoard::Part expect;
  } cases[] = {
      {"joined as one word", 0, 500, 10, {120 + 200, 0, true}},
      {"joined with a gap", 60, 500, 10, {120 + 200 + 60, 0, true}},
      {"left of the column in row 2", 0, 2600, 500, {120 + 400, 1, true}},
      {"right of the column's edge: into the column", 0, 2601, 900, {2600, 2, false}},
      {"below the last row: the last row", 0, 100, 5000, {120 + 300, 2, true}},
  };
  for (const Case& c : cases) {
    HalvesBoard b = board(c.gap);
    b.begin(1);
    b.dropOnList(1, c.x, c.y);
    const auto& p = b.part(1);
    EXPECT_EQ(p.left, c.expect.left) << c.what;
    EXPECT_EQ(p.row, c.expect.row) << c.what;
    EXPECT_EQ(p.joined, c.expect.joined) << c.what;
  }
}

TEST(HalvesBoardTest, RefusedDropsGoBackToTheRowDraggedFrom) {
  HalvesBoard b = board(0);
  b.begin(0);
  b.dropOnList(0, 100, 500);  // part 0 joins row 2
  b.begin(2);
  b.dropOnList(2, 100, 500);  // row 2 is taken: part 2 back to its own row
  EXPECT_EQ(b.part(2).row, 2);
  EXPECT_FALSE(b.part(2).joined);
  EXPECT_EQ(b.part(2).left, 2600);
  b.begin(0);
  b.dropOnList(0, 100, 500);  // a part may drop again on its own row
  EXPECT_TRUE(b.part(0).joined);
  b.begin(0);
  b.dropOnPart(0);  // on itself (or any second part): back to where it came from
  EXPECT_EQ(b.part(0).row, 1);
  EXPECT_FALSE(b.part(0).joined);
  // The column is not managed: two parts may stand in one row of it.
  b.begin(2);
  b.dropOnList(2, 5000, 10);
  EXPECT_EQ(b.part(2).row, 0);
  EXPECT_EQ(b.part(0).row, 1);
}

TEST(MarkHalvesTest, ARowCountsOnceWhicheverEqualHalfStandsThere) {
  const QStringList second{"side", "ball", "side"};
  // Label 0 "ball", 1 "side", 2 "side": the shuffle dealt two equal halves.
  const QStringList captions{"ball", "side", "side"};
  HalvesBoard b = board(0);
  EXPECT_EQ(MarkHalves(b, captions, second), (std::vector<bool>{false, false, true}));
  b.begin(2);
  b.dropOnList(2, 100, 10);  // the second "side" joins row 1 beside its column's "ball"
  b.begin(1);
  b.dropOnList(1, 5000, 10);  // and the first "side" into row 1's column too
  EXPECT_EQ(MarkHalves(b, captions, second), (std::vector<bool>{true, false, false}));
  b.begin(0);
  b.dropOnList(0, 100, 500);
  b.begin(1);
  b.dropOnList(1, 5000, 900);
  EXPECT_EQ(MarkHalves(b, captions, second), (std::vector<bool>{true, true, true}));
}

TEST(MarkHalvesTest, AWrongJoinedPartDoesNotSpoilARightOneInTheColumn) {
  const QStringList second{"happy", "kind"};
  const QStringList captions{"happy", "kind"};
  HalvesBoard b({200, 200}, 2600, 420, 0);
  b.begin(1);
  b.dropOnList(1, 100, 10);  // "kind" joined to row 1, "happy" still in row 1's column
  EXPECT_EQ(MarkHalves(b, captions, second), (std::vector<bool>{true, false}));
}

TEST(FitHalvesTest, ColumnsFontsAndRows) {
  FakeRuler ruler;
  {
    const HalvesFit f = FitHalves({"un", "re"}, {"happy", "do"}, 14, 6990, ruler);
    EXPECT_EQ(f.secondColumnLeft, 2600);  // narrow pairs: the column at 2600
    EXPECT_EQ(f.listWidth, 2600 + 700 + 300);
    EXPECT_EQ(f.rowHeight, 420);
    EXPECT_EQ(f.listHeight, 840);
  }
  {
    // 30 + 50 characters: 11320 with the gap at 14 points, 10520 at 13.
    const HalvesFit f = FitHalves({QString(30, 'a')}, {QString(50, 'b')}, 14, 6990, ruler);
    EXPECT_EQ(f.points, 13);
    EXPECT_EQ(f.rowHeight, 420);  // same rows
    EXPECT_EQ(f.pairWidth, 3900 + 6500 + 120);
    // The column right of the widest pair would pass 10970: it stands so
    // that the widest second part ends there.
    EXPECT_EQ(f.secondColumnLeft, 10970 - 6500);
  }
  {
    const HalvesFit f = FitHalves(QStringList(15, "first"), QStringList(15, "second"), 14, 4000, ruler);
    EXPECT_TRUE(f.shrunkForHeight);
    EXPECT_EQ(f.points, 8);  // 15 rows of 240 fit 4000
    EXPECT_EQ(f.listHeight, 15 * 240);
  }
  {
    const HalvesFit f = FitHalves({QString(20, 'a')}, {QString(10, 'b')}, 14, 6990, ruler);
    // Widest first 2800: the column 240 right of it, then room for the pair.
    EXPECT_EQ(f.pairWidth, 2800 + 1400 + 120);
    EXPECT_EQ(f.secondColumnLeft, f.pairWidth + 240);
  }
}

}  // namespace
}  // namespace lx::player
