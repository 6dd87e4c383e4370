#pragma once
// The frame strip: every frame decoded once, at load, into one 8-bit bitmap
// of colour indices, frames side by side from x = 0 in the top rows, as tall
// as the tallest frame. Painting then only looks colours up. Also decides
// whether a composition canvas and its mask are needed, and bounds what a
// load may cost: the file is outside input.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "anigif/gif_scan.h"
#include "anigif/plane.h"

namespace lx::anigif {

// A load whose file, strip, picture and save area together would pass this
// many bytes is refused; so is a file larger than it, before it is read.
inline constexpr std::int64_t kDefaultMemoryCap = std::int64_t(256) << 20;
// Tests and the fuzzer lower the cap to keep large loads cheap.
void SetMemoryCap(std::int64_t bytes);
std::int64_t MemoryCap();

// The pixels a load may touch (the frames' areas and the picture's) per byte
// of file, beyond a free allowance. LZW cannot make much more than 1400
// pixels of a byte, so real files pass; a small file that declares huge empty
// frames does not, and cannot hold the program up.
inline constexpr std::int64_t kPixelsPerByte = 4096;
inline constexpr std::int64_t kFreePixels = std::int64_t(1) << 20;

class FrameStrip {
 public:
  struct Options {
    int DelayAnimation = 1;   // non-zero: frames 2..n wait for the second pass
    bool DesignTime = false;  // frame 1 alone, no canvas, the bytes kept
  };

  // Scans `bytes` and runs the first pass: sets up the strip and decodes
  // frame 1 (all frames when DelayAnimation is 0). Returns the number of
  // frames; 0 = refused, and the strip is empty.
  int Load(QByteArray bytes, const Options& options);
  // True while frames 2..n wait to be decoded.
  bool RestPending() const { return decoded_ > 0 && decoded_ < held_; }
  // The second pass, while pending: frames 2..n, then the bytes are let go.
  void DecodeRest();
  void Clear();

  int FrameCount() const { return int(scan_.frames.size()); }
  // 1-based, as the control counts frames.
  const FrameInfo& frame(int n) const { return scan_.frames[std::size_t(n - 1)]; }
  // Frame n has its place in the strip (at design time only frame 1 has).
  bool holds(int n) const { return n >= 1 && n <= held_; }
  // Frame n's colour indices.
  Plane<const std::uint8_t> pixels(int n) const { return place(n); }

  std::vector<ColorTable>& ColorTables() { return scan_.ColorTables; }
  const ColorTable& table(int index) const { return scan_.ColorTables[std::size_t(index)]; }
  bool hasGlobalTable() const { return scan_.hasGlobalTable; }
  int CanvasWidth() const { return scan_.CanvasWidth; }
  int CanvasHeight() const { return scan_.CanvasHeight; }
  int Loops() const { return scan_.Loops; }
  bool hasCanvas() const { return canvas_; }
  bool hasMask() const { return mask_; }
  // The file, kept until the last frame is decoded, and at design time.
  const QByteArray& GIFBytes() const { return bytes_; }
  bool bytesHeld() const { return !bytes_.isEmpty(); }

  // What the composed picture needs: its size, and the largest area a
  // disposal-3 frame saves.
  int pictureWidth() const { return pictureW_; }
  int pictureHeight() const { return pictureH_; }
  std::int64_t savedPixels() const { return savedPixels_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* row(int y) const { return strip_.get() + std::size_t(y) * std::size_t(width_); }
  // Colour index of frame n at (x, y) of the frame.
  std::uint8_t index(int n, int x, int y) const { return pixels(n).at(x, y); }

 private:
  bool BuildFirst(const Options& options);
  void decodeFrame(int n);
  void decodeRemaining();
  // Frame n's area of the strip, which its decoding writes.
  Plane<std::uint8_t> place(int n) const;
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.constData()), std::size_t(bytes_.size())};
  }
  FrameInfo& frameRef(int n) { return scan_.frames[std::size_t(n - 1)]; }

  QByteArray bytes_;
  GifScan scan_;
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  // calloc: a large strip comes as fresh zero pages, not written twice, and
  // pixels the data never reaches are colour 0.
  std::unique_ptr<std::uint8_t[], Free> strip_;
  int width_ = 0, height_ = 0;
  int held_ = 0, decoded_ = 0;
  int pictureW_ = 0, pictureH_ = 0;
  std::int64_t savedPixels_ = 0;
  bool keepBytes_ = false;
  bool canvas_ = false, mask_ = false;
};

}  // namespace lx::anigif
