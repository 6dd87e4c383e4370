#pragma once
// One-frame GIFs for the system decoder: every colour table becomes the
// identity ramp (entry i = RGB(0, 0, i)), so the decoded colour of a pixel
// is its colour index.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "anigif/gif_scan.h"

namespace lx::anigif {

// Offsets in the wrapper.
inline constexpr std::size_t kWrapRampAt = 13;
inline constexpr std::size_t kWrapFrameAt = 13 + 768;
// Header, ramp, extension and trailer around the longest image block.
inline constexpr std::size_t kWrapExtra = 790;

class WrapperBuilder {
 public:
  // Takes the file's signature and logical screen and sizes the buffer for
  // the longest image block.
  void begin(std::span<const std::uint8_t> gif, std::size_t longestBlock);
  // Frame `block` of `gif` as a one-frame GIF; valid until the next call.
  // Its graphic control extension loses the transparency flag, so every
  // pixel is drawn; the frame sits at (0, 0) on a screen of its own size.
  std::span<const std::uint8_t> build(std::span<const std::uint8_t> gif, const ImageBlock& block);
  void release();
  bool ready() const { return !buf_.empty(); }

 private:
  std::vector<std::uint8_t> buf_;
};

}  // namespace lx::anigif
