#pragma once
// The system picture decoder behind a small interface: it turns a one-frame
// wrapper GIF (identity-ramp colours) into colour indices.
#include <cstddef>
#include <cstdint>
#include <span>

namespace lx::anigif {

class FrameDecoder {
 public:
  virtual ~FrameDecoder() = default;
  // Stores the index of each pixel of the decoded picture into `dst`
  // (`width` x `height`, rows `stride` bytes apart). False when no picture
  // came back; `dst` then keeps what it held.
  virtual bool decode(std::span<const std::uint8_t> gif, std::uint8_t* dst, std::ptrdiff_t stride, int width,
                      int height) = 0;
};

// Qt's own GIF reader.
class QtFrameDecoder final : public FrameDecoder {
 public:
  bool decode(std::span<const std::uint8_t> gif, std::uint8_t* dst, std::ptrdiff_t stride, int width,
              int height) override;
};

}  // namespace lx::anigif
