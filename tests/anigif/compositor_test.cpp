// Frame composition against a reference compositor written from the GIF
// rules, and the scaling table.
#include <gtest/gtest.h>

#include <optional>

#include "anigif/compositor.h"
#include "anigif/scale.h"
#include "gif_builder.h"

using namespace lx::anigif;
using namespace lx::test::gif;

namespace {

struct TestFrame {
  int left, top, w, h, disposal, trans;  // trans -1: opaque
  std::vector<std::uint8_t> px;
};

TestFrame frame(int left, int top, int w, int h, int disposal, int trans, int seed) {
  TestFrame f{left, top, w, h, disposal, trans, {}};
  for (int i = 0; i < w * h; ++i) f.px.push_back(std::uint8_t((i * 7 + seed * 3) % 5));
  return f;
}

const std::vector<Rgb> kPal = palette(5);

std::uint32_t argb(int index) { return 0xFF000000u | std::uint32_t(kPal[size_t(index)].r) << 16 | std::uint32_t(kPal[size_t(index)].g) << 8 | kPal[size_t(index)].b; }

QByteArray build(int cw, int ch, const std::vector<TestFrame>& frames) {
  Builder b(cw, ch, kPal);
  for (const TestFrame& f : frames) b.gce(f.disposal, 1, f.trans).image(f.left, f.top, f.w, f.h, f.px);
  return b.bytes();
}

// What a viewer should show: transparency over earlier frames, disposal 2
// back to transparent (black when the canvas has no mask), 3 back to before.
class Reference {
 public:
  Reference(int w, int h, bool mask) : w_(w), h_(h), mask_(mask) {}
  std::vector<std::uint32_t> show(const std::vector<TestFrame>& frames, int n) {
    const TestFrame& f = frames[size_t(n - 1)];
    if (prev_) {
      const TestFrame& p = frames[size_t(prev_ - 1)];
      if (p.disposal == 2) rect(p, [&](int x, int y, int) { at(x, y) = empty(); });
      if (p.disposal == 3) canvas_ = saved_;
    }
    if (n == 1) canvas_.assign(size_t(w_ * h_), empty());
    if (f.disposal == 3 && n > 1) saved_ = canvas_;
    rect(f, [&](int x, int y, int i) {
      if (f.px[size_t(i)] != f.trans) at(x, y) = argb(f.px[size_t(i)]);
    });
    prev_ = n;
    return canvas_;
  }

 private:
  std::uint32_t empty() const { return mask_ ? 0u : 0xFF000000u; }
  std::uint32_t& at(int x, int y) { return canvas_[size_t(y * w_ + x)]; }
  template <class F>
  void rect(const TestFrame& f, F fn) {
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) fn(f.left + x, f.top + y, y * f.w + x);
  }
  int w_, h_;
  bool mask_;
  int prev_ = 0;
  std::vector<std::uint32_t> canvas_, saved_;
};

std::vector<std::uint32_t> picture(const Compositor& c) { return {c.pixels(), c.pixels() + c.width() * c.height()}; }

struct Sequence {
  const char* name;
  int cw, ch;
  std::vector<TestFrame> frames;
  bool mask;
};

std::vector<Sequence> sequences() {
  return {
      {"disposal 2 with transparency", 6, 6,
       {frame(0, 0, 6, 6, 1, 0, 1), frame(1, 1, 3, 3, 2, 0, 2), frame(2, 2, 4, 4, 0, 0, 3), frame(0, 3, 6, 3, 2, 1, 4)},
       true},
      {"disposal 3 brings back the canvas", 6, 6,
       {frame(0, 0, 6, 6, 1, -1, 1), frame(0, 0, 4, 4, 3, 0, 2), frame(2, 2, 3, 3, 3, -1, 3), frame(1, 3, 5, 3, 0, 2, 4)},
       true},
      {"disposal 3 on odd columns up to the row's end", 9, 5,
       {frame(0, 0, 9, 5, 1, 4, 1), frame(1, 1, 8, 3, 3, -1, 2), frame(7, 0, 2, 5, 3, 0, 3), frame(3, 2, 3, 3, 1, -1, 4)},
       true},
      {"canvas without a mask", 5, 5, {frame(0, 0, 5, 5, 1, -1, 1), frame(1, 1, 3, 2, 1, 0, 2), frame(0, 2, 4, 3, 0, 3, 3)}, false},
  };
}

TEST(Compositor, MatchesTheReferenceOverTwoLoops) {
  for (const Sequence& s : sequences()) {
    SCOPED_TRACE(s.name);
    FrameStrip strip;
    ASSERT_GT(strip.Load(build(s.cw, s.ch, s.frames), {0, 0}), 0);
    ASSERT_TRUE(strip.hasCanvas());
    ASSERT_EQ(strip.hasMask(), s.mask);
    Compositor c;
    ASSERT_TRUE(c.Create(strip));
    Reference ref(s.cw, s.ch, s.mask);
    const int n = int(s.frames.size());
    for (int step = 0; step < 2 * n; ++step) {
      const int k = step % n + 1;
      SCOPED_TRACE(k);
      c.ShowFrame(strip, k);
      ASSERT_EQ(picture(c), ref.show(s.frames, k));
    }
    // Drawing the shown frame again changes nothing.
    const auto before = picture(c);
    c.ShowFrame(strip, n);
    EXPECT_EQ(picture(c), before);
  }
}

TEST(Compositor, FramesWithoutCanvasAreDrawnAlone) {
  const std::vector<TestFrame> frames = {frame(0, 0, 4, 3, 2, 0, 1), frame(2, 1, 2, 2, 2, -1, 2)};
  FrameStrip strip;
  ASSERT_EQ(strip.Load(build(4, 3, frames), {0, 0}), 2);
  ASSERT_FALSE(strip.hasCanvas());
  Compositor c;
  ASSERT_TRUE(c.Create(strip));
  for (int k = 1; k <= 2; ++k) {
    c.ShowFrame(strip, k);
    const TestFrame& f = frames[size_t(k - 1)];
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) {
        const int i = f.px[size_t(y * f.w + x)];
        ASSERT_EQ(c.pixel(x, y), i == f.trans ? 0u : argb(i)) << k << ": " << x << "," << y;
      }
  }
}

TEST(Scale, CalcScaleTable) {
  struct Case {
    int stretch, w, h, cw, ch;
    float sx, sy;
    int dw, dh;
  };
  const Case cases[] = {
      {0, 100, 20, 30, 35, 1, 1, 30, 20},
      {1, 100, 100, 30, 35, 100.f / 35, 100.f / 35, 86, 100},
      {1, 60, 200, 30, 35, 2, 2, 60, 70},
      {1, 100, 1, 5, 2, 0.5f, 0.5f, 2, 1},  // 2.5 rounds to 2
      {1, 100, 1, 7, 2, 0.5f, 0.5f, 4, 1},  // 3.5 rounds to 4
      {2, 100, 50, 25, 10, 4, 5, 100, 50},
      {3, 100, 100, 30, 35, 1, 1, 30, 35},
      {3, 20, 100, 30, 35, 20.f / 30, 20.f / 30, 20, 23},
      {4, 5, 5, 30, 35, 1, 1, 30, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stretch << " " << c.w << "x" << c.h);
    const Scale s = CalcScale(c.stretch, c.w, c.h, c.cw, c.ch);
    EXPECT_FLOAT_EQ(s.x, c.sx);
    EXPECT_FLOAT_EQ(s.y, c.sy);
    EXPECT_EQ(s.width, c.dw);
    EXPECT_EQ(s.height, c.dh);
  }
}

}  // namespace
