/*
 * Turns a strip of colour indices into the 32-bit picture on show. Create sizes the buffers from
 * the strip; ShowFrame then settles the last frame's disposal, saves what the new frame will cover
 * if that must come back, and draws, in that order. pending_ carries the disposal still due from
 * one ShowFrame to the next, so frames on a canvas build on the calls before them.
 */
#include "anigif/compositor.h"

#include <algorithm>
#include <new>

namespace lx::anigif {

bool Compositor::Create(const FrameStrip& strip) {
  Clear();
  if (strip.FrameCount() == 0) return false;
  canvas_ = strip.hasCanvas();
  mask_ = strip.hasMask();
  width_ = strip.pictureWidth();
  height_ = strip.pictureHeight();
  try {
    picture_.assign(std::size_t(width_) * std::size_t(height_), clearValue());
    saved_.assign(std::size_t(strip.savedPixels()), 0);
  } catch (const std::bad_alloc&) {
    Clear();
    return false;
  }
  return true;
}

// Resetting pending_ keeps a frame number of one strip from being looked up in the next.
void Compositor::Clear() {
  std::vector<std::uint32_t>().swap(picture_);
  std::vector<std::uint32_t>().swap(saved_);
  width_ = height_ = shown_ = pending_ = 0;
  canvas_ = mask_ = false;
}

// Frame f's place on the picture, cut to it.
Plane<std::uint32_t> Compositor::area(const FrameInfo& f) {
  const int x = canvas_ ? f.Left : 0, y = canvas_ ? f.Top : 0;
  // A frame at x 90, 20 wide, on a picture 100 wide is cut to 10; one at x 120 gives -20, clamped
  // to 0 and so an empty plane.
  const int w = std::clamp(std::min(f.Width, width_ - x), 0, width_);
  const int h = std::clamp(std::min(f.Height, height_ - y), 0, height_);
  if (w == 0 || h == 0) return {};
  return plane().sub(x, y, w, h);
}

// The save area, packed, for a frame's place `a`.
Plane<std::uint32_t> Compositor::savedArea(const Plane<std::uint32_t>& a) {
  return {saved_.data(), a.width, a.height, a.width};
}

void Compositor::draw(const FrameStrip& strip, int n) {
  const FrameInfo& f = strip.frame(n);
  const Plane<std::uint32_t> out = area(f);
  if (out.empty()) return;
  std::uint32_t lut[256];
  const ColorTable& t = strip.table(f.ColorTable);
  for (int i = 0; i < 256; ++i) lut[i] = 0xFF000000u | t.entries[std::size_t(i)];
  const bool keep = canvas_ && f.Transparent;  // transparent pixels leave the canvas as it is
  if (f.Transparent && !canvas_) lut[f.TransIndex] = 0;
  const Plane<const std::uint8_t> src = strip.pixels(n);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* in = src.row(y);
    std::uint32_t* o = out.row(y);
    if (keep) {
      for (int x = 0; x < out.width; ++x)
        if (in[x] != f.TransIndex) o[x] = lut[in[x]];
    } else {
      for (int x = 0; x < out.width; ++x) o[x] = lut[in[x]];
    }
  }
}

void Compositor::dispose(const FrameStrip& strip, int n) {
  const FrameInfo& f = strip.frame(n);
  const Plane<std::uint32_t> a = area(f);
  if (a.empty()) return;
  if (f.Disposal == 2) a.fill(clearValue());
  if (f.Disposal == 3) a.copyFrom(savedArea(a));
}

void Compositor::ShowFrame(const FrameStrip& strip, int n) {
  if (!strip.holds(n) || picture_.empty()) return;
  const FrameInfo& f = strip.frame(n);
  if (!canvas_) {
    draw(strip, n);
    shown_ = n;
    return;
  }
  // Showing the same frame again draws it over itself: its own disposal 2
  // would only wipe what lies under its transparent pixels.
  if (pending_ && !(pending_ == n && f.Disposal == 2)) dispose(strip, pending_);
  pending_ = 0;
  if (n == 1) plane().fill(clearValue());
  // The copy is taken after the earlier disposal and before the draw; later it would hold the
  // frame's own pixels. One save area is enough, as at most one disposal is pending.
  if (f.Disposal == 3) {
    const Plane<std::uint32_t> a = area(f);
    if (!a.empty()) savedArea(a).copyFrom(a);
  }
  draw(strip, n);
  if (f.Disposal == 2 || f.Disposal == 3) pending_ = n;
  shown_ = n;
}

void Compositor::Recompose(const FrameStrip& strip, int n) {
  if (!strip.holds(n)) return;
  // Drops the disposal still due, since the picture is rebuilt. With n = 3 a canvas gets frames 1,
  // 2 and 3; without one, frame 3 is drawn alone.
  pending_ = 0;
  for (int k = canvas_ ? 1 : n; k <= n; ++k) ShowFrame(strip, k);
}

}  // namespace lx::anigif
