// The frame strip: colour indices decoded through Qt's reader, the two
// passes, the canvas and mask decision, the size cap and mirroring.
#include <gtest/gtest.h>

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

// Refuses the frames it is told to.
struct RefusingDecoder : FrameDecoder {
  QtFrameDecoder qt;
  int call = 0, refuse = 0;
  bool decode(std::span<const std::uint8_t> gif, std::uint8_t* dst, std::ptrdiff_t stride, int w, int h) override {
    return ++call == refuse ? false : qt.decode(gif, dst, stride, w, h);
  }
};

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
  QtFrameDecoder dec;
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {0, 0}, dec), 2);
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
  QtFrameDecoder dec;
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {0, 0}, dec), 2);
  EXPECT_EQ(stripFrame(s, 1), px);
  EXPECT_EQ(stripFrame(s, 2), px);
}

TEST(FrameStrip, DelayedLoadDecodesFrameOneFirst) {
  const QByteArray gif = Builder(2, 2, palette(16)).image(0, 0, 2, 2, {1, 2, 3, 4}).image(0, 0, 2, 2, {5, 6, 7, 8}).bytes();
  QtFrameDecoder dec;
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {1, 0}, dec), 2);
  EXPECT_TRUE(s.RestPending());
  EXPECT_TRUE(s.bytesHeld());
  EXPECT_EQ(stripFrame(s, 1), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(stripFrame(s, 2), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  s.DecodeRest(dec, 0);
  EXPECT_FALSE(s.RestPending());
  EXPECT_FALSE(s.bytesHeld());
  EXPECT_EQ(stripFrame(s, 2), (std::vector<std::uint8_t>{5, 6, 7, 8}));
}

TEST(FrameStrip, RefusedFrameKeepsItsAreaAndStillPlays) {
  const QByteArray gif = Builder(2, 1, palette(16)).image(0, 0, 2, 1, {1, 2}).image(0, 0, 2, 1, {3, 4}).bytes();
  RefusingDecoder dec;
  dec.refuse = 2;
  FrameStrip s;
  ASSERT_EQ(s.Load(gif, {0, 0}, dec), 2);
  EXPECT_EQ(stripFrame(s, 2), (std::vector<std::uint8_t>{0, 0}));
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
      {"transparent later, first smaller than the canvas",
       Builder(4, 4, pal).image(0, 0, 2, 2, small).gce(1, 0, 1).image(0, 0, 4, 4, full).bytes(), true, true},
  };
  QtFrameDecoder dec;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameStrip s;
    ASSERT_GT(s.Load(c.gif, {0, 0}, dec), 0);
    EXPECT_EQ(s.hasCanvas(), c.canvas);
    EXPECT_EQ(s.hasMask(), c.mask);
  }
}

TEST(FrameStrip, OversizedOrEmptyLoadsAreRefused) {
  QtFrameDecoder dec;
  FrameStrip s;
  {
    CapGuard cap(1000);
    // Strip of 2 x 20 x 20 = 800 bytes passes; its canvas of 1600 does not.
    const QByteArray two = Builder(20, 20, palette(4)).image(0, 0, 20, 20, std::vector<std::uint8_t>(400, 1)).image(0, 0, 20, 20, std::vector<std::uint8_t>(400, 1)).bytes();
    EXPECT_EQ(s.Load(two, {0, 0}, dec), 0);
    EXPECT_EQ(s.FrameCount(), 0);
    const QByteArray small = Builder(10, 10, palette(4)).image(0, 0, 10, 10, std::vector<std::uint8_t>(100, 1)).bytes();
    EXPECT_EQ(s.Load(small, {0, 0}, dec), 1);
  }
  // 16-bit fields: 65535 x 65535 asks for 4 GiB and must be refused, not wrapped.
  Builder huge(4, 4, palette(4));
  huge.raw({0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 8, 1, 0, 0});
  EXPECT_EQ(s.Load(huge.bytes(), {0, 0}, dec), 0);
  const QByteArray empty = Builder(4, 4, palette(4)).image(0, 0, 0, 0, {}).bytes();
  EXPECT_EQ(s.Load(empty, {0, 0}, dec), 0);
}

TEST(FrameStrip, MirroredBeforeLoadingStoresFlippedFrames) {
  const QByteArray gif = Builder(5, 3, palette(16))
                             .image(0, 0, 5, 3, ramp(15))
                             .image(1, 0, 2, 2, {1, 2, 3, 4})
                             .bytes();
  QtFrameDecoder dec;
  struct Case {
    int mirrored, delay;
    std::vector<std::uint8_t> second;
    int left, top;
  };
  const Case cases[] = {
      {1, 0, {2, 1, 4, 3}, 2, 0},
      {2, 0, {3, 4, 1, 2}, 1, 1},
      {3, 0, {4, 3, 2, 1}, 2, 1},
      {1, 1, {2, 1, 4, 3}, 2, 0},  // delayed: frame 1 flipped once, before the others
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mirrored * 10 + c.delay);
    FrameStrip s;
    ASSERT_EQ(s.Load(gif, {c.delay, c.mirrored}, dec), 2);
    s.DecodeRest(dec, c.mirrored);
    EXPECT_EQ(stripFrame(s, 2), c.second);
    EXPECT_EQ(s.frame(2).Left, c.left);
    EXPECT_EQ(s.frame(2).Top, c.top);
    const std::uint8_t corner = c.mirrored == 1 ? 4 : c.mirrored == 2 ? 10 : 14;
    EXPECT_EQ(s.index(1, 0, 0), corner);
  }
}

}  // namespace
