// The frame strip: colour indices from our own decoder, the two passes, the
// canvas and mask decision, design time, and the bounds on what a load costs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImageReader>

#include "anigif/frame_strip.h"
#include "gif_builder.h"

using namespace lx::anigif;
using namespace lx::test::gif;

namespace {

std::vector<std::uint8_t> ramp(int n, int from = 0) {
  std::vector<std::uint8_t> v;
  for (int i = 0; i < n; ++i) v.push_back(std::uint8_t((from + i) % 16));
  return v;
}

std::vector<std::uint8_t> stripFrame(const FrameStrip& s, int n) {
  std::vector<std::uint8_t> v;
  for (int y = 0; y < s.frame(n).Height; ++y)
    for (int x = 0; x < s.frame(n).Width; ++x) v.push_back(s.index(n, x, y));
  return v;
}

struct CapGuard {
  explicit CapGuard(std::int64_t cap) { SetMemoryCap(cap); }
  ~CapGuard() { SetMemoryCap(kDefaultMemoryCap); }
};

TEST(FrameStrip, FramesSideBySideAsColourIndices) {
  const std::vector<std::uint8_t> f1 = {0, 1, 2, 3, 4, 5};
  const std::vector<std::uint8_t> f2 = ramp(8, 7);
  const QByteArray gif = Builder(3, 4, palette(16))
                             .image(0, 0, 3, 2, f1)
                             .gce(1, 0, 9)  // transparent pixels are stored like any other
                             .image(1, 0, 2, 4, f2)
                             .bytes();
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {0, 0}), 2);
  EXPECT_FALSE(s.RestPending());
  EXPECT_FALSE(s.bytesHeld());
  EXPECT_EQ(s.width(), 5);
  EXPECT_EQ(s.height(), 4);
  EXPECT_EQ(s.frame(1).StripX, 0);
  EXPECT_EQ(s.frame(2).StripX, 3);
  EXPECT_EQ(stripFrame(s, 1), f1);
  EXPECT_EQ(stripFrame(s, 2), f2);
  for (int y = 2; y < 4; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.row(y)[x], 0) << "below the shorter frame";
}

TEST(FrameStrip, InterlacedAndLocalTableFramesDecode) {
  const std::vector<std::uint8_t> px = ramp(60, 3);
  const QByteArray gif = Builder(6, 10, palette(16))
                             .image(0, 0, 6, 10, px, {}, true)
                             .image(0, 0, 6, 10, px, palette(16), false, 4)
                             .bytes();
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {0, 0}), 2);
  EXPECT_EQ(stripFrame(s, 1), px);
  EXPECT_EQ(stripFrame(s, 2), px);
}

TEST(FrameStrip, DelayedLoadDecodesFrameOneFirst) {
  const QByteArray gif = Builder(2, 2, palette(16)).image(0, 0, 2, 2, {1, 2, 3, 4}).image(0, 0, 2, 2, {5, 6, 7, 8}).bytes();
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {1, 0}), 2);
  EXPECT_TRUE(s.RestPending());
  EXPECT_TRUE(s.bytesHeld());
  EXPECT_EQ(stripFrame(s, 1), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(stripFrame(s, 2), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  s.DecodeRest();
  EXPECT_FALSE(s.RestPending());
  EXPECT_FALSE(s.bytesHeld());
  EXPECT_EQ(stripFrame(s, 2), (std::vector<std::uint8_t>{5, 6, 7, 8}));
}

TEST(FrameStrip, CanvasAndMaskDecision) {
  const auto pal = palette(4);
  const std::vector<std::uint8_t> full(16, 1), small(4, 1);
  struct Case {
    const char* name;
    QByteArray gif;
    bool canvas, mask;
  };
  const Case cases[] = {
      {"one frame", Builder(4, 4, pal).gce(0, 0, 1).image(0, 0, 4, 4, full).bytes(), false, false},
      {"all disposal 2, even transparent",
       Builder(4, 4, pal).gce(2, 0, 1).image(0, 0, 4, 4, full).gce(2, 0, 1).image(1, 1, 2, 2, small).bytes(), false, false},
      {"opaque full first, disposal 0 and 1",
       Builder(4, 4, pal).gce(0, 0).image(0, 0, 4, 4, full).gce(1, 0, 1).image(1, 1, 2, 2, small).bytes(), true, false},
      {"transparent first", Builder(4, 4, pal).gce(1, 0, 1).image(0, 0, 4, 4, full).image(0, 0, 4, 4, full).bytes(), true, true},
      {"disposal 3 later", Builder(4, 4, pal).image(0, 0, 4, 4, full).gce(3, 0).image(0, 0, 2, 2, small).bytes(), true, true},
      {"disposal 2 on one frame", Builder(4, 4, pal).gce(2, 0).image(0, 0, 4, 4, full).image(0, 0, 4, 4, full).bytes(), true, true},
      {"opaque first smaller than the canvas, nothing transparent",
       Builder(4, 4, pal).image(0, 0, 2, 2, small).image(2, 2, 2, 2, small).bytes(), true, true},
      {"transparent later, first smaller than the canvas",
       Builder(4, 4, pal).image(0, 0, 2, 2, small).gce(1, 0, 1).image(0, 0, 4, 4, full).bytes(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameStrip s;
    ASSERT_GT(s.Load(c.gif, {0, 0}), 0);
    EXPECT_EQ(s.hasCanvas(), c.canvas);
    EXPECT_EQ(s.hasMask(), c.mask);
  }
}

TEST(FrameStrip, InterlacedFramesOfEveryHeight) {
  // Passes with no row at all (frames 3 or 4 tall) must be skipped, not misplaced.
  for (int h = 1; h <= 17; ++h) {
    SCOPED_TRACE(h);
    const std::vector<std::uint8_t> px = ramp(3 * h, h);
    FrameStrip s;
    ASSERT_EQ(s.Load(Builder(3, h, palette(16)).image(0, 0, 3, h, px, {}, true).bytes(), {0, false}), 1);
    EXPECT_EQ(stripFrame(s, 1), px);
  }
}

TEST(FrameStrip, FrameCutShortOrBrokenKeepsColourZeroWhereItsDataEnds) {
  std::vector<std::uint8_t> px;  // no colour 0 of its own
  for (int i = 0; i < 400; ++i) px.push_back(std::uint8_t(1 + (i * 7 + i / 3) % 15));
  Builder b(20, 20, palette(16));
  b.image(0, 0, 20, 20, px);
  const QByteArray whole = b.bytes();
  FrameStrip s;
  const qsizetype dataAt = 13 + 16 * 3 + 10 + 1;
  ASSERT_EQ(s.Load(whole.left(dataAt + (whole.size() - dataAt) / 2), {0, false}), 1);
  const std::vector<std::uint8_t> got = stripFrame(s, 1);
  const auto firstZero = std::find(got.begin(), got.end(), 0);
  ASSERT_NE(firstZero, got.begin());
  ASSERT_NE(firstZero, got.end());
  EXPECT_TRUE(std::equal(got.begin(), firstZero, px.begin())) << "what the data reached is right";
  EXPECT_TRUE(std::all_of(firstZero, got.end(), [](std::uint8_t v) { return v == 0; }));

  // Code 300 before any table entry exists stops the frame: pixel 5, then colour 0.
  Builder broken(3, 1, palette(16));
  broken.raw({0x2C, 0, 0, 0, 0, 3, 0, 1, 0, 0, 8});
  // Codes at 9 bits, LSB first: 256 (clear), 5, 300.
  broken.subBlocks({0x00, 0x0B, 0xB0, 0x04});
  ASSERT_EQ(s.Load(broken.bytes(), {0, false}), 1);
  EXPECT_EQ(stripFrame(s, 1), (std::vector<std::uint8_t>{5, 0, 0}));
}

TEST(FrameStrip, FramesBeyondQtsReaderLimitDecode) {
  // Our decoder writes indices straight into the strip: only our cap binds.
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(1);
  std::vector<std::uint8_t> px(1000 * 600);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i / 1000 % 7);
  FrameStrip s;
  const int n = s.Load(Builder(1000, 600, palette(8)).image(0, 0, 1000, 600, px).bytes(), {0, false});
  QImageReader::setAllocationLimit(limit);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(stripFrame(s, 1), px);
}

TEST(FrameStrip, DesignTimeDecodesFrameOneAloneAndKeepsTheBytes) {
  const QByteArray gif = Builder(2, 2, palette(16)).image(0, 0, 2, 2, {1, 2, 3, 4}).gce(2, 0).image(0, 0, 2, 2, {5, 6, 7, 8}).bytes();
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {1, true}), 2);
  EXPECT_FALSE(s.RestPending());
  EXPECT_TRUE(s.holds(1));
  EXPECT_FALSE(s.holds(2));
  EXPECT_FALSE(s.hasCanvas());
  EXPECT_EQ(s.width(), 2);
  EXPECT_EQ(s.GIFBytes(), gif);
  EXPECT_EQ(stripFrame(s, 1), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(FrameStrip, TheCapHoldsForTheWholeLoad) {
  // Strip 20 000 bytes, canvas and disposal-3 save area 40 000 each: every
  // part is under 110 KiB, all of them together are not.
  const std::vector<std::uint8_t> px(10000, 1);
  const QByteArray gif = Builder(100, 100, palette(4)).image(0, 0, 100, 100, px).gce(3, 0).image(0, 0, 100, 100, px).bytes();
  FrameStrip s;
  {
    CapGuard cap(110 << 10);
    EXPECT_EQ(s.Load(gif, {0, false}), 0);
    EXPECT_EQ(s.FrameCount(), 0);
  }
  {
    CapGuard cap(160 << 10);
    EXPECT_EQ(s.Load(gif, {0, false}), 2);
  }
  // 16-bit fields: 65535 x 65535 asks for 4 GiB and must be refused, not wrapped.
  Builder huge(4, 4, palette(4));
  huge.raw({0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 8, 1, 0, 0});
  EXPECT_EQ(s.Load(huge.bytes(), {0, false}), 0);
  EXPECT_EQ(s.Load(Builder(4, 4, palette(4)).image(0, 0, 0, 0, {}).bytes(), {0, false}), 0);
  // A file larger than the cap is not looked at.
  CapGuard cap(64);
  EXPECT_EQ(s.Load(Builder(2, 1, palette(4)).image(0, 0, 2, 1, {1, 2}).bytes(), {0, false}), 0);
}

TEST(FrameStrip, SmallFilesLoadOrAreRefusedAtOnce) {
  // Frames that declare a large area with next to no data: their work is
  // out of all proportion to the file.
  auto empties = [](int count, int w, int h, int disposal) {
    Builder b(w, h, palette(2));
    for (int k = 0; k < count; ++k) {
      b.gce(disposal, 0);
      b.raw({0x2C, 0, 0, 0, 0, std::uint8_t(w), std::uint8_t(w >> 8), std::uint8_t(h), std::uint8_t(h >> 8), 0, 2, 1, 0x4C, 0});
    }
    return b.bytes();
  };
  struct Case {
    const char* name;
    QByteArray gif;
    bool loads;
  };
  std::vector<std::uint8_t> solid(500 * 500, 1);
  const Case cases[] = {
      {"disposal-3 frames of 1000 x 1000", empties(8, 1000, 1000, 3), false},
      {"one empty frame of 4000 x 4000", empties(1, 4000, 4000, 0), false},
      {"a full 500 x 500 frame of one colour", Builder(500, 500, palette(2)).image(0, 0, 500, 500, solid).bytes(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.gif.size(), 1024);
    QElapsedTimer clock;
    clock.start();
    FrameStrip s;
    EXPECT_EQ(s.Load(c.gif, {0, false}) > 0, c.loads);
    EXPECT_LT(clock.elapsed(), 100);
  }
}

}  // namespace
