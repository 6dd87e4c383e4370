#include "anigif/compositor.h"

#include <algorithm>
#include <new>

namespace lx::anigif {

bool Compositor::Create(const FrameStrip& strip) {
  Clear();
  const int n = strip.FrameCount();
  if (n == 0) return false;
  canvas_ = strip.hasCanvas();
  mask_ = strip.hasMask();
  std::size_t savedSize = 0;
  if (canvas_) {
    width_ = strip.CanvasWidth();
    height_ = strip.CanvasHeight();
    for (int k = 1; k <= n; ++k)
      if (strip.frame(k).Disposal == 3) savedSize = std::max(savedSize, std::size_t(strip.frame(k).Width) * std::size_t(strip.frame(k).Height));
  } else {
    for (int k = 1; k <= n; ++k) {
      width_ = std::max(width_, strip.frame(k).Width);
      height_ = std::max(height_, strip.frame(k).Height);
    }
  }
  try {
    picture_.assign(std::size_t(width_) * std::size_t(height_), clearValue());
    saved_.assign(savedSize, 0);
  } catch (const std::bad_alloc&) {
    Clear();
    return false;
  }
  return true;
}

void Compositor::Clear() {
  std::vector<std::uint32_t>().swap(picture_);
  std::vector<std::uint32_t>().swap(saved_);
  width_ = height_ = shown_ = pending_ = 0;
  canvas_ = mask_ = false;
}

Compositor::Rect Compositor::area(const FrameInfo& f) const {
  Rect r{f.Left, f.Top, f.Width, f.Height};
  if (!canvas_) r.x = r.y = 0;
  r.w = std::clamp(std::min(r.w, width_ - r.x), 0, width_);
  r.h = std::clamp(std::min(r.h, height_ - r.y), 0, height_);
  return r;
}

void Compositor::fill(const Rect& r, std::uint32_t value) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint32_t* out = picture_.data() + std::size_t(y) * std::size_t(width_) + std::size_t(r.x);
    std::fill(out, out + r.w, value);
  }
}

void Compositor::draw(const FrameStrip& strip, const FrameInfo& f, const Rect& r) {
  std::uint32_t lut[256];
  const ColorTable& t = strip.table(f.ColorTable);
  for (int i = 0; i < 256; ++i) lut[i] = 0xFF000000u | t.entries[std::size_t(i)];
  const bool keep = canvas_ && f.Transparent;  // transparent pixels leave the canvas as it is
  if (f.Transparent && !canvas_) lut[f.TransIndex] = 0;
  for (int y = 0; y < r.h; ++y) {
    const std::uint8_t* src = strip.row(y) + f.StripX;
    std::uint32_t* out = picture_.data() + std::size_t(r.y + y) * std::size_t(width_) + std::size_t(r.x);
    if (keep) {
      for (int x = 0; x < r.w; ++x)
        if (src[x] != f.TransIndex) out[x] = lut[src[x]];
    } else {
      for (int x = 0; x < r.w; ++x) out[x] = lut[src[x]];
    }
  }
}

void Compositor::save(const Rect& r) {
  for (int y = 0; y < r.h; ++y) {
    const std::uint32_t* from = picture_.data() + std::size_t(r.y + y) * std::size_t(width_) + std::size_t(r.x);
    std::copy(from, from + r.w, saved_.data() + std::size_t(y) * std::size_t(r.w));
  }
}

void Compositor::restore(const Rect& r) {
  for (int y = 0; y < r.h; ++y) {
    const std::uint32_t* from = saved_.data() + std::size_t(y) * std::size_t(r.w);
    std::copy(from, from + r.w, picture_.data() + std::size_t(r.y + y) * std::size_t(width_) + std::size_t(r.x));
  }
}

void Compositor::dispose(const FrameStrip& strip, int n) {
  const FrameInfo& f = strip.frame(n);
  if (f.Disposal == 2) fill(area(f), clearValue());
  if (f.Disposal == 3) restore(area(f));
}

void Compositor::ShowFrame(const FrameStrip& strip, int n) {
  if (n < 1 || n > strip.FrameCount() || picture_.empty()) return;
  const FrameInfo& f = strip.frame(n);
  const Rect r = area(f);
  if (!canvas_) {
    draw(strip, f, r);
    shown_ = n;
    return;
  }
  // Showing the same frame again draws it over itself: its own disposal 2
  // would only wipe what lies under its transparent pixels.
  if (pending_ && !(pending_ == n && f.Disposal == 2)) dispose(strip, pending_);
  pending_ = 0;
  if (n == 1) fill({0, 0, width_, height_}, clearValue());
  if (f.Disposal == 3) save(r);
  draw(strip, f, r);
  if (f.Disposal == 2 || f.Disposal == 3) pending_ = n;
  shown_ = n;
}

void Compositor::Mirror(const FrameStrip& strip, bool horizontal, bool vertical) {
  if (!canvas_) {
    if (shown_) ShowFrame(strip, shown_);
    return;
  }
  auto flip = [&](std::uint32_t* data, int w, int h) {
    for (int y = 0; y < h && horizontal; ++y) std::reverse(data + std::size_t(y) * w, data + std::size_t(y) * w + w);
    for (int y = 0; y < h / 2 && vertical; ++y)
      std::swap_ranges(data + std::size_t(y) * w, data + std::size_t(y) * w + w, data + std::size_t(h - 1 - y) * w);
  };
  flip(picture_.data(), width_, height_);
  if (pending_ && strip.frame(pending_).Disposal == 3) {
    const Rect r = area(strip.frame(pending_));
    flip(saved_.data(), r.w, r.h);
  }
}

}  // namespace lx::anigif
