// The LZW coder both ways: the decoder against the test's own encoder, the
// encoder's layout and constants, and round trips through Qt's reader.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "anigif/lzw.h"
#include "gif_builder.h"

using namespace lx::anigif;
using namespace lx::test::gif;

namespace {

// The data of a frame as the scanner hands it over: code size, sub-blocks.
std::vector<std::uint8_t> frameData(const std::vector<std::uint8_t>& px, int minCodeSize) {
  Builder b(1, 1);
  b.data.clear();
  b.data.push_back(std::uint8_t(minCodeSize));
  b.subBlocks(lzw(px, minCodeSize));
  return b.data;
}

std::vector<std::uint8_t> noise(std::size_t n, int colours, unsigned seed, int runs = 1) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> v;
  while (v.size() < n) v.insert(v.end(), std::size_t(rng() % unsigned(runs) + 1), std::uint8_t(rng() % unsigned(colours)));
  v.resize(n);
  return v;
}

TEST(Lzw, DecodesWhatTheEncoderWrote) {
  struct Case {
    int w, h, minCodeSize, colours, runs;
  };
  // Noise fills the table and forces clears; long runs make long strings
  // that cross rows; code size 2 starts at 3-bit codes.
  const Case cases[] = {{1, 1, 2, 4, 1}, {7, 5, 2, 4, 1}, {300, 200, 8, 256, 1}, {64, 64, 4, 16, 40},
                        {1000, 3, 8, 3, 5000}, {5, 400, 2, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " code size " << c.minCodeSize);
    const auto px = noise(std::size_t(c.w * c.h), c.colours, unsigned(c.w * 31 + c.h), c.runs);
    std::vector<std::uint8_t> out(px.size(), 0xEE);
    EXPECT_EQ(DecodeImage(frameData(px, c.minCodeSize), false, {out.data(), c.w, c.h, c.w}), px.size());
    EXPECT_EQ(out, px);
  }
}

TEST(Lzw, WritesIntoAPlaneOfALargerBufferOnly) {
  // A 3 x 2 frame at column 2 of a 6-wide strip.
  std::vector<std::uint8_t> strip(12, 9);
  const std::vector<std::uint8_t> px = {1, 2, 3, 4, 5, 6};
  Plane<std::uint8_t> all{strip.data(), 6, 2, 6};
  DecodeImage(frameData(px, 3), false, all.sub(2, 0, 3, 2));
  EXPECT_EQ(strip, (std::vector<std::uint8_t>{9, 9, 1, 2, 3, 9, 9, 9, 4, 5, 6, 9}));
}

TEST(Lzw, EndsAtTheEndCodeAndWithTheData) {
  std::vector<std::uint8_t> out(8, 7);
  // Clear, 1, 2, end, then codes that must not be read.
  EXPECT_EQ(DecodeImage(std::vector<std::uint8_t>{2, 2, 0x8C, 0xFA, 0}, false, {out.data(), 8, 1, 8}), 2u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(out[2], 7) << "pixels the data does not reach keep what they hold";
  for (const std::vector<std::uint8_t>& bad : {std::vector<std::uint8_t>{}, {1, 1, 0, 0}, {9, 1, 0, 0}, {2}})
    EXPECT_EQ(DecodeImage(bad, false, {out.data(), 8, 1, 8}), 0u);
}

ColorTable tableOf(int n) {
  ColorTable t;
  for (int i = 0; i < n; ++i) t.entries[std::size_t(i)] = std::uint32_t(i << 16 | (255 - i) << 8 | (i * 7 & 0xFF));
  t.count = n;
  return t;
}

TEST(LzwEncoder, OnePixelIsThreeCodesInOneSubBlock) {
  const std::uint8_t px = 7;
  const auto gif = EncodeGIF({&px, 1, 1, 1}, 0, tableOf(16), false, 0);
  ASSERT_EQ(gif.size(), 781u + 10 + 1 + 5 + 2);
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  EXPECT_EQ(gif[10], 0x87);
  EXPECT_EQ(gif[781], 0x2C) << "an opaque frame has no extension";
  EXPECT_EQ(gif[791], 8);
  // 256, 7 and 257 at 9 bits each: 27 bits in 4 bytes.
  EXPECT_EQ(std::vector<std::uint8_t>(gif.begin() + 792, gif.end()),
            (std::vector<std::uint8_t>{4, 0x00, 0x0F, 0x04, 0x04, 0x00, 0x3B}));
  // A 16-entry table still declares 256 entries, the rest black.
  EXPECT_EQ((std::vector<int>{gif[13 + 3], gif[13 + 4], gif[13 + 5]}), (std::vector<int>{1, 254, 7}));
  EXPECT_TRUE(std::all_of(gif.begin() + 13 + 16 * 3, gif.begin() + 781, [](std::uint8_t b) { return b == 0; }));
}

TEST(LzwEncoder, TransparentFrameCarriesItsIndex) {
  const std::uint8_t px[4] = {1, 2, 3, 1};
  const auto gif = EncodeGIF({px, 2, 2, 2}, 0, tableOf(4), true, 3);
  EXPECT_EQ(std::vector<std::uint8_t>(gif.begin() + 781, gif.begin() + 789),
            (std::vector<std::uint8_t>{0x21, 0xF9, 0x04, 0x01, 0, 0, 3, 0}));
  EXPECT_EQ(gif[789], 0x2C);
}

// Decodes an encoded frame with both decoders.
void roundTrip(const std::vector<std::uint8_t>& px, int w, int h, int style) {
  const auto gif = EncodeGIF({px.data(), w, h, w}, style, tableOf(256), false, 0);
  ASSERT_FALSE(gif.empty());
  std::vector<std::uint8_t> ours(px.size(), 0xEE);
  EXPECT_EQ(DecodeImage(std::span(gif).subspan(791, gif.size() - 792), false, {ours.data(), w, h, w}), px.size());
  const QImage qt = QImage::fromData(gif.data(), int(gif.size()), "GIF");
  const ColorTable t = tableOf(256);
  ASSERT_EQ(qt.size(), QSize(w, h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = (style & 1) ? w - 1 - x : x, sy = (style & 2) ? h - 1 - y : y;
      const std::uint8_t want = px[std::size_t(sy * w + sx)];
      ASSERT_EQ(ours[std::size_t(y * w + x)], want) << x << "," << y;
      ASSERT_EQ(qt.pixel(x, y) & 0xFFFFFFu, t.entries[want]) << x << "," << y;
    }
}

TEST(LzwEncoder, RoundTripsAtEveryMirrorStyle) {
  // Noise fills the 4096 codes several times: each time a clear code
  // follows and coding goes on at 9 bits.
  const auto px = noise(160 * 120, 256, 5, 3);
  for (int style = 0; style < 4; ++style) {
    SCOPED_TRACE(style);
    roundTrip(px, 160, 120, style);
  }
  roundTrip(std::vector<std::uint8_t>(100000, 0), 500, 200, 0);  // one long run, key 0 included
  EXPECT_TRUE(EncodeGIF({nullptr, 0, 4, 0}, 0, tableOf(2), false, 0).empty());
}

}  // namespace
