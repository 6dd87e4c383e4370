#include "anigif/frame_strip.h"

#include <algorithm>

namespace lx::anigif {

namespace {
std::int64_t memoryCap = kDefaultMemoryCap;
}

void SetMemoryCap(std::int64_t bytes) { memoryCap = bytes; }
std::int64_t MemoryCap() { return memoryCap; }

int FrameStrip::Load(QByteArray bytes, const Options& options, FrameDecoder& decoder) {
  Clear();
  if (bytes.isEmpty()) return 0;
  bytes_ = std::move(bytes);
  if (ScanGIF(this->bytes(), scan_) == 0 || !BuildFirst(options, decoder)) {
    Clear();
    return 0;
  }
  return FrameCount();
}

bool FrameStrip::BuildFirst(const Options& options, FrameDecoder& decoder) {
  const int n = FrameCount();
  const FrameInfo& first = frame(1);
  std::int64_t sumWidth = 0;
  int maxWidth = 0, maxHeight = 0;
  std::size_t longest = 0;
  bool anyTransparent = false, allDispose2 = true, needMask = false;
  for (int k = 1; k <= n; ++k) {
    const FrameInfo& f = frame(k);
    sumWidth += f.Width;
    maxWidth = std::max(maxWidth, f.Width);
    maxHeight = std::max(maxHeight, f.Height);
    longest = std::max(longest, scan_.blocks[std::size_t(k - 1)].length);
    anyTransparent = anyTransparent || f.Transparent;
    allDispose2 = allDispose2 && f.Disposal == 2;
    needMask = needMask || f.Disposal == 2 || f.Disposal == 3;
  }

  std::int64_t stripW = first.Width, stripH = first.Height;
  std::int64_t pictureW = first.Width, pictureH = first.Height;
  canvas_ = mask_ = false;
  if (n >= 2) {
    stripW = sumWidth;
    stripH = maxHeight;
    pictureW = maxWidth;
    pictureH = maxHeight;
    // Frames that each clear themselves away need no composition.
    if (!allDispose2) {
      needMask = needMask || first.Transparent ||
                 (anyTransparent && (first.Width != CanvasWidth() || first.Height != CanvasHeight()));
      canvas_ = true;
      mask_ = needMask;
      pictureW = CanvasWidth();
      pictureH = CanvasHeight();
    }
  }
  // The sizes come from 16-bit fields of untrusted files.
  if (stripW <= 0 || stripH <= 0) return false;
  if (stripW * stripH > MemoryCap() || pictureW * pictureH * 4 > MemoryCap()) return false;
  strip_.reset(static_cast<std::uint8_t*>(std::calloc(std::size_t(stripW * stripH), 1)));
  if (!strip_) return false;
  width_ = int(stripW);
  height_ = int(stripH);

  std::int32_t x = 0;
  for (int k = 1; k <= n; ++k) {
    frameRef(k).StripX = x;
    x += frame(k).Width;
  }

  wrap_.begin(bytes(), longest);
  decodeFrame(1, decoder);
  decoded_ = 1;
  if (n > 1 && options.DelayAnimation != 0) {
    // Frame 1 is shown before the others are decoded: flip it now.
    MirrorFrames(0, options.Mirrored, true);
    firstFrameMirrored_ = true;
    return true;
  }
  decodeRemaining(decoder, options.Mirrored);
  return true;
}

void FrameStrip::DecodeRest(FrameDecoder& decoder, int mirrored) {
  if (RestPending()) decodeRemaining(decoder, mirrored);
}

void FrameStrip::decodeRemaining(FrameDecoder& decoder, int mirrored) {
  for (int k = decoded_ + 1; k <= FrameCount(); ++k) {
    decodeFrame(k, decoder);
    decoded_ = k;
  }
  finish(mirrored);
}

void FrameStrip::decodeFrame(int n, FrameDecoder& decoder) {
  const FrameInfo& f = frame(n);
  if (f.Width <= 0 || f.Height <= 0) return;
  const auto gif = wrap_.build(bytes(), scan_.blocks[std::size_t(n - 1)]);
  // A frame the decoder refuses keeps its black area and still plays.
  decoder.decode(gif, strip_.get() + f.StripX, width_, f.Width, f.Height);
}

void FrameStrip::finish(int mirrored) {
  wrap_.release();
  bytes_ = QByteArray();
  std::vector<ImageBlock>().swap(scan_.blocks);
  MirrorFrames(0, mirrored, false);
}

void FrameStrip::MirrorFrames(int fromStyle, int toStyle, bool firstOnly) {
  const int first = firstFrameMirrored_ ? 2 : 1;
  firstFrameMirrored_ = false;
  if (fromStyle == toStyle) return;
  const bool horizontal = ((fromStyle ^ toStyle) & 1) != 0;
  const bool vertical = ((fromStyle ^ toStyle) & 2) != 0;
  const int last = firstOnly ? std::min(1, FrameCount()) : FrameCount();
  for (int k = first; k <= last; ++k) {
    FrameInfo& f = frameRef(k);
    std::uint8_t* area = strip_.get() + f.StripX;
    if (horizontal) {
      f.Left = CanvasWidth() - f.Width - f.Left;
      for (int y = 0; y < f.Height; ++y) std::reverse(area + std::size_t(y) * width_, area + std::size_t(y) * width_ + f.Width);
    }
    if (vertical) {
      f.Top = CanvasHeight() - f.Height - f.Top;
      for (int y = 0; y < f.Height / 2; ++y)
        std::swap_ranges(area + std::size_t(y) * width_, area + std::size_t(y) * width_ + f.Width,
                         area + std::size_t(f.Height - 1 - y) * width_);
    }
  }
}

void FrameStrip::Clear() {
  bytes_ = QByteArray();
  scan_ = GifScan{};
  wrap_.release();
  strip_.reset();
  width_ = height_ = decoded_ = 0;
  canvas_ = mask_ = firstFrameMirrored_ = false;
}

}  // namespace lx::anigif
