#pragma once
// Builds the picture of a frame from the strip: alone when the GIF needs no
// canvas, else composed on the canvas with transparency over the earlier
// frames and GIF disposal 2 (back to transparent) and 3 (back to before).
// The picture is premultiplied ARGB; with a mask, alpha 0 marks the pixels
// where the container shows through, and without one every pixel is opaque.
// It is kept upright: mirroring is the painter's.
#include <cstdint>
#include <vector>

#include "anigif/frame_strip.h"

namespace lx::anigif {

class Compositor {
 public:
  // Sizes the buffers once per load, so playing allocates nothing.
  bool Create(const FrameStrip& strip);
  void Clear();

  // Composes frame n (1-based). The disposal of the frame shown before is
  // applied first; frame 1 starts each loop on an empty canvas.
  void ShowFrame(const FrameStrip& strip, int n);
  // Composes frame n again from frame 1, so that changed colours show in
  // everything earlier frames left on the canvas.
  void Recompose(const FrameStrip& strip, int n);

  bool hasCanvas() const { return canvas_; }
  int shownFrame() const { return shown_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint32_t* pixels() const { return picture_.data(); }
  std::uint32_t pixel(int x, int y) const { return picture_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }

 private:
  Plane<std::uint32_t> plane() { return {picture_.data(), width_, height_, width_}; }
  Plane<std::uint32_t> area(const FrameInfo& f);
  Plane<std::uint32_t> savedArea(const Plane<std::uint32_t>& a);
  void draw(const FrameStrip& strip, int n);
  void dispose(const FrameStrip& strip, int n);
  std::uint32_t clearValue() const { return mask_ ? 0x00000000u : 0xFF000000u; }

  std::vector<std::uint32_t> picture_;  // the canvas, or room for the largest frame
  std::vector<std::uint32_t> saved_;    // the area a disposal-3 frame covers
  int width_ = 0, height_ = 0;
  bool canvas_ = false, mask_ = false;
  int shown_ = 0;
  int pending_ = 0;  // frame whose disposal is still due
};

}  // namespace lx::anigif
