#include "anigif/frame_strip.h"

#include <algorithm>

#include "anigif/lzw.h"

namespace lx::anigif {

namespace {
std::int64_t memoryCap = kDefaultMemoryCap;
// The decoder's code tables, held while a frame is decoded.
constexpr std::int64_t kDecodeBytes = 24 << 10;
}  // namespace

void SetMemoryCap(std::int64_t bytes) { memoryCap = bytes; }
std::int64_t MemoryCap() { return memoryCap; }

int FrameStrip::Load(QByteArray bytes, const Options& options) {
  Clear();
  if (bytes.isEmpty() || bytes.size() > MemoryCap()) return 0;
  bytes_ = std::move(bytes);
  if (ScanGIF(this->bytes(), scan_) == 0 || !BuildFirst(options)) {
    Clear();
    return 0;
  }
  return FrameCount();
}

bool FrameStrip::BuildFirst(const Options& options) {
  const int n = FrameCount();
  const FrameInfo& first = frame(1);
  const bool alone = n == 1 || options.DesignTime;
  held_ = alone ? 1 : n;

  std::int64_t stripW = 0, area = 0, saved = 0;
  int maxWidth = 0, maxHeight = 0;
  bool allDispose2 = true, needMask = false;
  for (int k = 1; k <= held_; ++k) {
    const FrameInfo& f = frame(k);
    stripW += f.Width;
    area += std::int64_t(f.Width) * f.Height;
    maxWidth = std::max(maxWidth, f.Width);
    maxHeight = std::max(maxHeight, f.Height);
    allDispose2 = allDispose2 && f.Disposal == 2;
    needMask = needMask || f.Disposal == 2 || f.Disposal == 3;
    if (f.Disposal == 3) saved = std::max(saved, std::int64_t(f.Width) * f.Height);
  }

  canvas_ = mask_ = false;
  pictureW_ = maxWidth;
  pictureH_ = maxHeight;
  // Frames that each clear themselves away need no composition.
  if (!alone && !allDispose2) {
    // Where frame 1 leaves the canvas uncovered, the container shows.
    const bool covers = first.Left == 0 && first.Top == 0 && first.Width == CanvasWidth() && first.Height == CanvasHeight();
    canvas_ = true;
    mask_ = needMask || first.Transparent || !covers;
    pictureW_ = CanvasWidth();
    pictureH_ = CanvasHeight();
  } else {
    saved = 0;
  }
  savedPixels_ = saved;

  // The sizes come from 16-bit fields of outside files: the whole load must
  // fit the cap, and its work must be in proportion to the file.
  if (stripW <= 0 || maxHeight <= 0) return false;
  const std::int64_t picture = std::int64_t(pictureW_) * pictureH_;
  const std::int64_t total = bytes_.size() + stripW * maxHeight + 4 * picture + 4 * saved + kDecodeBytes;
  if (total > MemoryCap()) return false;
  if (area + picture > kPixelsPerByte * bytes_.size() + kFreePixels) return false;
  strip_.reset(static_cast<std::uint8_t*>(std::calloc(std::size_t(stripW * maxHeight), 1)));
  if (!strip_) return false;
  width_ = int(stripW);
  height_ = maxHeight;

  std::int32_t x = 0;
  for (int k = 1; k <= held_; ++k) {
    frameRef(k).StripX = x;
    x += frame(k).Width;
  }

  keepBytes_ = options.DesignTime;
  decodeFrame(1);
  decoded_ = 1;
  if (held_ > 1 && options.DelayAnimation != 0) return true;  // frame 1 is shown before the others are decoded
  decodeRemaining();
  return true;
}

void FrameStrip::DecodeRest() {
  if (RestPending()) decodeRemaining();
}

void FrameStrip::decodeRemaining() {
  for (int k = decoded_ + 1; k <= held_; ++k) {
    decodeFrame(k);
    decoded_ = k;
  }
  if (!keepBytes_) bytes_ = QByteArray();
  std::vector<ImageBlock>().swap(scan_.blocks);
}

void FrameStrip::decodeFrame(int n) {
  const ImageBlock& b = scan_.blocks[std::size_t(n - 1)];
  const auto gif = bytes();
  const std::size_t end = std::min(b.pos + b.length, gif.size());
  if (b.dataPos >= end) return;
  // A frame cut short or broken keeps colour 0 where its data ends.
  DecodeImage(gif.subspan(b.dataPos, end - b.dataPos), b.interlaced, place(n));
}

Plane<std::uint8_t> FrameStrip::place(int n) const {
  const FrameInfo& f = frame(n);
  return Plane<std::uint8_t>{strip_.get(), width_, height_, width_}.sub(f.StripX, 0, f.Width, f.Height);
}

void FrameStrip::Clear() {
  bytes_ = QByteArray();
  scan_ = GifScan{};
  strip_.reset();
  width_ = height_ = held_ = decoded_ = pictureW_ = pictureH_ = 0;
  savedPixels_ = 0;
  keepBytes_ = canvas_ = mask_ = false;
}

}  // namespace lx::anigif
