// The block scanner, on hand-made GIFs.
#include <gtest/gtest.h>

#include "anigif/gif_scan.h"
#include "gif_builder.h"

using namespace lx::anigif;
using namespace lx::test::gif;

namespace {

// A view, not a copy: the byte array has to outlive the span and stay unchanged while it is used.
std::span<const std::uint8_t> span(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())};
}

const std::vector<std::uint8_t> kPx4(16, 1);

// Delay is in milliseconds while the file counts hundredths of a second, so 7 in the builder is 70
// here. Colour table 0 is the global one; local tables are numbered from 1 in file order.
struct FrameExpect {
  int delay, disposal, transparent, transIndex, colorTable;
};

// `frames` is also what the scan returns. With 0, for a refused file, the loop count and canvas
// size are not compared.
struct ScanCase {
  const char* name;
  QByteArray gif;
  int frames, loops, canvasW, canvasH;
  std::vector<FrameExpect> expect;
};

std::vector<ScanCase> scanCases() {
  const auto pal = palette(4);
  std::vector<ScanCase> c;
  c.push_back({"89a with loops, delay and transparency",
               Builder(4, 4, pal).loops(3).gce(1, 7, 2).image(0, 0, 4, 4, kPx4).bytes(), 1, 3, 4, 4,
               {{70, 1, 1, 2, 0}}});
  c.push_back({"87a signature in small letters", Builder(4, 4, pal, "gif87a").image(0, 0, 4, 4, kPx4).bytes(), 1, 0,
               4, 4, {{0, 0, 0, 0, 0}}});
  c.push_back({"other version refused", Builder(4, 4, pal, "GIF88a").image(0, 0, 4, 4, kPx4).bytes(), 0, 0, 0, 0, {}});
  c.push_back({"not a GIF", QByteArray("PNG\r\n\x1a\nxxxxxxxxxxxxxxxxx"), 0, 0, 0, 0, {}});
  c.push_back({"shorter than a signature", QByteArray("GIF8"), 0, 0, 0, 0, {}});
  // The builder writes all three disposal bits. The values expected for 6 and 7 are their low two
  // bits, while a 3 on the first frame has no earlier picture to go back to.
  c.push_back({"disposal 3 first is 0, 6 reads 2, 7 reads 3",
               Builder(4, 4, pal)
                   .gce(3, 1)
                   .image(0, 0, 4, 4, kPx4)
                   .gce(6, 2)
                   .image(0, 0, 4, 4, kPx4)
                   .gce(7, 3)
                   .image(0, 0, 4, 4, kPx4)
                   .bytes(),
               3, 0, 4, 4, {{10, 0, 0, 0, 0}, {20, 2, 0, 0, 0}, {30, 3, 0, 0, 0}}});
  c.push_back({"frame without extension gets nothing of the one before",
               Builder(4, 4, pal).gce(2, 5, 1).image(0, 0, 4, 4, kPx4).image(0, 0, 4, 4, kPx4).bytes(), 2, 0, 4, 4,
               {{50, 2, 1, 1, 0}, {0, 0, 0, 0, 0}}});
  // Width is the larger of 10 + 20 and 0 + 15, height the larger of 0 + 20 and 5 + 30: 30 x 35,
  // although the screen says 5 x 5.
  c.push_back({"canvas from the frames, not the screen",
               Builder(5, 5, pal)
                   .image(10, 0, 20, 20, std::vector<std::uint8_t>(400, 1))
                   .image(0, 5, 15, 30, std::vector<std::uint8_t>(450, 2))
                   .bytes(),
               2, 0, 30, 35, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
  c.push_back({"local tables only",
               Builder(4, 4).image(0, 0, 4, 4, kPx4, pal).image(0, 0, 4, 4, kPx4, palette(2)).bytes(), 2, 0, 4, 4,
               {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}}});
  // Frame 1 has its own table and would be readable alone; frame 2 has neither a local nor a
  // global one, and that drops both.
  c.push_back({"a frame without any table fails as a whole",
               Builder(4, 4).image(0, 0, 4, 4, kPx4, pal).image(0, 0, 4, 4, kPx4).bytes(), 0, 0, 0, 0, {}});
  c.push_back({"stray terminators and a comment are skipped",
               Builder(4, 4, pal).raw({0, 0, 0x21, 0xFE, 3, 'a', 'b', 'c', 0, 0}).image(0, 0, 4, 4, kPx4).bytes(), 1,
               0, 4, 4, {{0, 0, 0, 0, 0}}});
  Builder lower(4, 4, pal);
  // Written raw because loops() spells the name in capitals. After the name come length 3, id 1,
  // the count 9 with its low byte first, and the terminator.
  lower.raw({0x21, 0xFF, 11, 'n', 'e', 't', 's', 'c', 'a', 'p', 'e', '2', '.', '0', 3, 1, 9, 0, 0});
  c.push_back({"loop block name in small letters", lower.image(0, 0, 4, 4, kPx4).bytes(), 1, 9, 4, 4,
               {{0, 0, 0, 0, 0}}});
  Builder otherApp(4, 4, pal);
  // The same loop data under another eleven-character name: the count must stay 0, which shows
  // that the name decides and not the shape of the block.
  otherApp.raw({0x21, 0xFF, 11, 'X', 'M', 'P', ' ', 'D', 'a', 't', 'a', 'X', 'M', 'P', 3, 1, 9, 0, 0});
  c.push_back({"other application block", otherApp.image(0, 0, 4, 4, kPx4).bytes(), 1, 0, 4, 4, {{0, 0, 0, 0, 0}}});
  return c;
}

TEST(GifScan, TableOfCases) {
  for (const ScanCase& c : scanCases()) {
    SCOPED_TRACE(c.name);
    GifScan g;
    // Fatal checks on both counts, because the loop below indexes the frames by the expected ones.
    ASSERT_EQ(ScanGIF(span(c.gif), g), c.frames);
    ASSERT_EQ(g.frames.size(), c.expect.size());
    EXPECT_EQ(g.blocks.size(), g.frames.size());
    if (c.frames == 0) continue;
    EXPECT_EQ(g.Loops, c.loops);
    EXPECT_EQ(g.CanvasWidth, c.canvasW);
    EXPECT_EQ(g.CanvasHeight, c.canvasH);
    for (size_t i = 0; i < c.expect.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const FrameInfo& f = g.frames[i];
      EXPECT_EQ(f.Delay, c.expect[i].delay);
      EXPECT_EQ(f.Disposal, c.expect[i].disposal);
      EXPECT_EQ(f.Transparent, c.expect[i].transparent);
      EXPECT_EQ(f.TransIndex, c.expect[i].transIndex);
      EXPECT_EQ(f.ColorTable, c.expect[i].colorTable);
    }
  }
}

TEST(GifScan, FramePlacesAndBlocks) {
  // Frame 1 uses the global table and has an extension; frame 2 has a local table, is interlaced
  // and follows directly. The offsets below depend on this order.
  const QByteArray gif = Builder(40, 40, palette(4))
                             .gce(0, 0)
                             .image(3, 4, 5, 6, std::vector<std::uint8_t>(30, 1))
                             .image(7, 8, 2, 2, std::vector<std::uint8_t>(4, 2), palette(4), true)
                             .bytes();
  GifScan g;
  ASSERT_EQ(ScanGIF(span(gif), g), 2);
  const FrameInfo& f = g.frames[0];
  EXPECT_EQ((std::vector<int>{f.Left, f.Top, f.Width, f.Height}), (std::vector<int>{3, 4, 5, 6}));
  // A graphic control extension takes 8 bytes: three of introducer, label and size, four of fields
  // and a terminator.
  EXPECT_EQ(std::uint8_t(gif[qsizetype(g.blocks[0].pos) - 8]), 0x21) << "the extension before the descriptor";
  // The data starts with the LZW code size, after the descriptor and any local table.
  EXPECT_EQ(g.blocks[0].dataPos, g.blocks[0].pos + 10);
  EXPECT_EQ(std::uint8_t(gif[qsizetype(g.blocks[0].dataPos)]), 8);
  EXPECT_FALSE(g.blocks[0].interlaced);
  EXPECT_TRUE(g.blocks[1].interlaced);
  EXPECT_EQ(g.blocks[1].dataPos, g.blocks[1].pos + 10 + 4 * 3) << "past its local table";
  // Each block runs from its descriptor through its terminator.
  EXPECT_EQ(std::uint8_t(gif[qsizetype(g.blocks[1].pos)]), 0x2C);
  // Nothing stands between the two images, so the end of one block is the start of the next.
  EXPECT_EQ(g.blocks[0].pos + g.blocks[0].length, g.blocks[1].pos);
  // The one byte left over is the trailer that bytes() appends.
  EXPECT_EQ(g.blocks[1].pos + g.blocks[1].length, std::size_t(gif.size()) - 1);
}

TEST(GifScan, ColourTablesHave256EntriesWithUnusedOnesBlack) {
  // Three global colours are padded to four in the file, so the count is 4. The pixels are never
  // decoded here, so index 2 may exceed the local table of two.
  const QByteArray gif = Builder(2, 2, {{1, 2, 3}, {255, 128, 0}, {9, 9, 9}})
                             .image(0, 0, 2, 2, {0, 1, 2, 0}, {{10, 20, 30}, {40, 50, 60}})
                             .bytes();
  GifScan g;
  ASSERT_EQ(ScanGIF(span(gif), g), 1);
  ASSERT_EQ(g.ColorTables.size(), 2u);
  const ColorTable& global = g.ColorTables[0];
  EXPECT_EQ(global.count, 4);
  EXPECT_EQ(global.entries[0], 0x010203u);
  EXPECT_EQ(global.entries[1], 0xFF8000u);
  // Starts at 3 because entry 2 is the colour 9, 9, 9; entry 3 is the padding from the file and
  // the rest lie beyond its table.
  for (int i = 3; i < 256; ++i) ASSERT_EQ(global.entries[size_t(i)], 0u) << i;
  const ColorTable& local = g.ColorTables[1];
  EXPECT_EQ(local.count, 2);
  EXPECT_EQ(local.entries[1], 0x28323Cu);
  EXPECT_EQ(local.entries[2], 0u);
}

TEST(GifScan, EveryScanStartsItsCountsAfresh) {
  // One object serves both scans on purpose: the first leaves 5 loops and two local tables behind,
  // which the second must not carry over.
  GifScan g;
  const QByteArray locals = Builder(4, 4).loops(5).image(0, 0, 4, 4, kPx4, palette(2)).image(0, 0, 4, 4, kPx4, palette(2)).bytes();
  ASSERT_EQ(ScanGIF(span(locals), g), 2);
  EXPECT_EQ(g.frames[1].ColorTable, 2);
  // A second file of local tables only numbers its tables from 1 again.
  const QByteArray again = Builder(4, 4).image(0, 0, 4, 4, kPx4, palette(2)).bytes();
  ASSERT_EQ(ScanGIF(span(again), g), 1);
  EXPECT_EQ(g.frames[0].ColorTable, 1);
  // Slot 0 is kept for the global table even when the file has none, so a single local table makes
  // two.
  EXPECT_EQ(g.ColorTables.size(), 2u);
  EXPECT_EQ(g.Loops, 0);
  EXPECT_EQ(g.CanvasWidth, 4);
}

TEST(GifScan, FileCutShortKeepsFramesWhoseDataBegan) {
  Builder b(8, 8, palette(4));
  b.image(0, 0, 8, 8, std::vector<std::uint8_t>(64, 1));
  const std::size_t secondAt = b.data.size();
  b.gce(0, 1).image(0, 0, 8, 8, std::vector<std::uint8_t>(64, 2));
  const QByteArray whole = b.bytes();
  // The extension before the second image is 8 bytes long, so its descriptor starts that far after
  // the end of the first image.
  const qsizetype descriptor = qsizetype(secondAt) + 8;
  struct Cut {
    qsizetype length;
    int frames;
  };
  // Inside the second descriptor, right after it (no data yet), inside its data.
  for (Cut cut : {Cut{descriptor + 5, 1}, Cut{descriptor + 10, 1}, Cut{descriptor + 13, 2}}) {
    // A descriptor without a local table has 10 bytes. A cut at 10 ends before the code size; a
    // cut at 13 keeps the code size, the sub-block count and one data byte, which is enough for
    // the frame to count.
    SCOPED_TRACE(cut.length);
    const QByteArray part = whole.left(cut.length);
    GifScan g;
    ASSERT_EQ(ScanGIF(span(part), g), cut.frames);
    const ImageBlock& last = g.blocks.back();
    // The length must be clipped to what is there, since a decoder will read the block by it.
    EXPECT_LE(last.pos + last.length, std::size_t(part.size()));
  }
}

TEST(GifScan, SubBlockCountPastTheEndStopsAtTheEnd) {
  Builder b(4, 4, palette(4));
  // A complete 4 x 4 descriptor and code size 8, then a sub-block that announces 200 bytes and has
  // three. The trailer is left out below so that nothing follows them.
  b.raw({0x2C, 0, 0, 0, 0, 4, 0, 4, 0, 0, 8, 200, 1, 2, 3});
  const QByteArray gif = b.bytes(false);
  GifScan g;
  ASSERT_EQ(ScanGIF(span(gif), g), 1);
  EXPECT_EQ(g.blocks[0].pos + g.blocks[0].length, std::size_t(gif.size()));
}

}  // namespace
