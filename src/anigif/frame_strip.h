#pragma once
// The frame strip: every frame decoded once, at load, into one 8-bit bitmap
// of colour indices, frames side by side from x = 0 in the top rows, as tall
// as the tallest frame. Painting then only looks colours up. Also decides
// whether a composition canvas and its mask are needed, and mirrors frames.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "anigif/frame_decoder.h"
#include "anigif/gif_scan.h"
#include "anigif/gif_wrap.h"

namespace lx::anigif {

// A load whose strip or picture would pass this many bytes is refused.
inline constexpr std::int64_t kDefaultMemoryCap = std::int64_t(256) << 20;
// Tests and the fuzzer lower the cap to keep large loads cheap.
void SetMemoryCap(std::int64_t bytes);
std::int64_t MemoryCap();

class FrameStrip {
 public:
  struct Options {
    int DelayAnimation = 1;  // non-zero: frames 2..n wait for the second pass
    int Mirrored = 0;        // bit 0 left to right, bit 1 top to bottom
  };

  // Scans `bytes` and runs the first pass: sets up the strip and decodes
  // frame 1 (all frames when DelayAnimation is 0). Returns the number of
  // frames; 0 = refused, and the strip is empty.
  int Load(QByteArray bytes, const Options& options, FrameDecoder& decoder);
  // True while frames 2..n wait to be decoded.
  bool RestPending() const { return decoded_ > 0 && decoded_ < FrameCount(); }
  // The second pass, while pending: frames 2..n, then the bytes are let go.
  void DecodeRest(FrameDecoder& decoder, int mirrored);
  // Flips the frames (the decoded ones; frame 1 alone with `firstOnly`)
  // from orientation `fromStyle` to `toStyle`.
  void MirrorFrames(int fromStyle, int toStyle, bool firstOnly);
  void Clear();

  int FrameCount() const { return int(scan_.frames.size()); }
  // 1-based, as the control counts frames.
  const FrameInfo& frame(int n) const { return scan_.frames[std::size_t(n - 1)]; }
  const ColorTable& table(int index) const { return scan_.ColorTables[std::size_t(index)]; }
  int CanvasWidth() const { return scan_.CanvasWidth; }
  int CanvasHeight() const { return scan_.CanvasHeight; }
  int Loops() const { return scan_.Loops; }
  bool hasCanvas() const { return canvas_; }
  bool hasMask() const { return mask_; }
  bool bytesHeld() const { return !bytes_.isEmpty(); }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* row(int y) const { return strip_.get() + std::size_t(y) * std::size_t(width_); }
  // Colour index of frame n at (x, y) of the frame.
  std::uint8_t index(int n, int x, int y) const { return row(y)[frame(n).StripX + x]; }

 private:
  bool BuildFirst(const Options& options, FrameDecoder& decoder);
  void decodeFrame(int n, FrameDecoder& decoder);
  void decodeRemaining(FrameDecoder& decoder, int mirrored);
  void finish(int mirrored);
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.constData()), std::size_t(bytes_.size())};
  }
  FrameInfo& frameRef(int n) { return scan_.frames[std::size_t(n - 1)]; }

  QByteArray bytes_;  // the file, until the last frame is decoded
  GifScan scan_;
  WrapperBuilder wrap_;
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  // calloc: a large strip comes as fresh zero pages, not written twice.
  std::unique_ptr<std::uint8_t[], Free> strip_;
  int width_ = 0, height_ = 0;
  int decoded_ = 0;
  bool canvas_ = false, mask_ = false;
  bool firstFrameMirrored_ = false;
};

}  // namespace lx::anigif
