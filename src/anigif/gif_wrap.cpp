/*
 * Rebuilds one image block at a time as a complete GIF in a buffer that is reused. begin writes
 * the header and ramp once; build overwrites only the screen size and what lies from offset 781
 * on, so begin must run before it, and again after release.
 */
#include "anigif/gif_wrap.h"

#include <algorithm>
#include <cstring>

namespace lx::anigif {

void WrapperBuilder::begin(std::span<const std::uint8_t> gif, std::size_t longestBlock) {
  buf_.assign(longestBlock + kWrapExtra, 0);
  std::memcpy(buf_.data(), gif.data(), std::min<std::size_t>(13, gif.size()));
  buf_[10] |= 0x87;  // global table present, 256 entries
  for (std::size_t i = 0; i < 256; ++i) buf_[kWrapRampAt + i * 3 + 2] = std::uint8_t(i);
}

std::span<const std::uint8_t> WrapperBuilder::build(std::span<const std::uint8_t> gif, const ImageBlock& b) {
  std::size_t w = kWrapFrameAt;
  if (b.hasGce && b.gcePos + 8 <= gif.size()) {
    std::memcpy(buf_.data() + w, gif.data() + b.gcePos, 8);
    buf_[w + 3] &= 0xFE;
    w += 8;
  }
  // The scan keeps blocks within the file; clamp all the same.
  const std::size_t len = b.pos < gif.size() ? std::min(b.length, gif.size() - b.pos) : 0;
  // One byte is kept for the trailer. With an extension, w is 789 and room is longestBlock + 790 -
  // 789 - 1, exactly the longest block.
  const std::size_t room = buf_.size() - w - 1;
  const std::size_t n = std::min(len, room);
  std::uint8_t* blk = buf_.data() + w;
  std::memcpy(blk, gif.data() + b.pos, n);
  if (n >= 10) {
    std::memset(blk + 1, 0, 4);           // left, top
    std::memcpy(buf_.data() + 6, blk + 5, 4);  // screen = frame size
    if (blk[9] & 0x80) {
      // A size field of 2 means 8 entries, 24 bytes of ramp.
      const std::size_t entries = std::size_t(2) << (blk[9] & 7);
      const std::size_t bytes = std::min(entries * 3, n - 10);
      std::memcpy(blk + 10, buf_.data() + kWrapRampAt, std::min<std::size_t>(bytes, 768));
    }
  }
  w += n;
  buf_[w++] = 0x3B;
  return {buf_.data(), w};
}

void WrapperBuilder::release() { std::vector<std::uint8_t>().swap(buf_); }

}  // namespace lx::anigif
