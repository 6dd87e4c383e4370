/*
 * Walks the blocks of a GIF held in memory and records what it finds without decoding pixels.
 * ScanGIF checks the signature, reads the global table, then loops over extensions and images with
 * one Reader whose position moves on through the bytes. A graphic control extension fills pending,
 * which the next image takes over and resets. A read past the end throws EndOfData, which ScanGIF
 * catches, so the frames already stored stand as the result.
 */
#include "anigif/gif_scan.h"

#include <algorithm>
#include <cstring>

namespace lx::anigif {

namespace {

struct EndOfData {};

// Readers over the file. Positions may run past the end after a skip; every
// read checks against the real size, so nothing outside the bytes is seen.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> d) : d_(d) {}

  std::size_t ReadPos = 0;

  std::uint8_t ReadByte() {
    if (ReadPos >= d_.size()) throw EndOfData{};
    return d_[ReadPos++];
  }
  std::uint16_t ReadWord() {
    // The first test guards the subtraction, which would wrap if a skip had gone past the end. The
    // low byte comes first: 2C 01 is 300.
    if (ReadPos >= d_.size() || d_.size() - ReadPos < 2) throw EndOfData{};
    const std::uint16_t v = std::uint16_t(d_[ReadPos] | (d_[ReadPos + 1] << 8));
    ReadPos += 2;
    return v;
  }
  // Takes n bytes when that many remain; otherwise reads nothing (no error).
  bool ReadBytes(std::size_t n, std::uint8_t* out) {
    std::memset(out, 0, n);
    if (ReadPos > d_.size() || d_.size() - ReadPos < n) return false;
    std::memcpy(out, d_.data() + ReadPos, n);
    ReadPos += n;
    return true;
  }
  void SkipSubBlocks() {
    while (ReadPos < d_.size() && d_[ReadPos] != 0) ReadPos += std::size_t(d_[ReadPos]) + 1;
    // Steps over the terminator, or stops at the end of a cut file, so a block length taken from
    // here stays inside it.
    ReadPos = std::min(ReadPos + 1, d_.size());
  }
  void ReadColorTable(ColorTable& t, int bits) {
    const std::size_t count = std::size_t(1) << bits;
    // Checked before t is touched. The extra byte asks for something after the table: 256 entries
    // need 769 bytes left.
    if (ReadPos > d_.size() || d_.size() - ReadPos < count * 3 + 1) throw EndOfData{};
    t = ColorTable{};
    for (std::size_t i = 0; i < count; ++i, ReadPos += 3)
      t.entries[i] = std::uint32_t(d_[ReadPos]) << 16 | std::uint32_t(d_[ReadPos + 1]) << 8 | d_[ReadPos + 2];
    t.count = int(count);
  }
  std::size_t size() const { return d_.size(); }

 private:
  std::span<const std::uint8_t> d_;
};

bool equalsNoCase(const std::uint8_t* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t c = a[i];
    // Only a is folded, so b must be given in upper case.
    if (c >= 'a' && c <= 'z') c = std::uint8_t(c - 'a' + 'A');
    if (c != std::uint8_t(b[i])) return false;
  }
  return true;
}

}  // namespace

bool HasGifSignature(std::span<const std::uint8_t> gif) {
  return gif.size() >= 6 && (equalsNoCase(gif.data(), "GIF89A", 6) || equalsNoCase(gif.data(), "GIF87A", 6));
}

int ScanGIF(std::span<const std::uint8_t> gif, GifScan& g) {
  g = GifScan{};
  g.ColorTables.resize(1);
  if (!HasGifSignature(gif)) return 0;
  Reader r(gif);

  std::uint8_t scratch[255];
  FrameInfo pending;
  try {
    r.ReadPos = 10;
    const std::uint8_t screen = r.ReadByte();
    r.ReadPos = 13;  // the logical screen's size, background and aspect are not used
    if (screen & 0x80) {
      g.hasGlobalTable = true;
      r.ReadColorTable(g.ColorTables[0], (screen & 7) + 1);
    }

    for (;;) {
      const std::uint8_t b = r.ReadByte();
      if (b == 0) continue;  // stray terminators
      if (b == 0x21) {
        const std::size_t at = r.ReadPos - 1;
        const std::uint8_t label = r.ReadByte();
        if (label == 0xFF) {
          const std::uint8_t n = r.ReadByte();
          if (r.ReadBytes(n, scratch) && n == 11 && equalsNoCase(scratch, "NETSCAPE2.0", 11)) {
            if (r.ReadByte() == 3) {
              r.ReadPos += 1;  // sub-block id
              g.Loops = r.ReadWord();
            } else {
              // Not a loop block: go back to its size byte, from which SkipSubBlocks must start.
              r.ReadPos -= 1;
            }
          }
          r.SkipSubBlocks();
        } else if (label == 0xF9) {
          pending = FrameInfo{};
          r.ReadPos += 1;  // block size
          const std::uint8_t p = r.ReadByte();
          // For p = 0x09, disposal is 2 and the transparency bit is set.
          pending.Disposal = std::uint8_t((p >> 2) & 3);
          // Nothing to restore before the first frame.
          if (pending.Disposal == 3 && g.frames.empty()) pending.Disposal = 0;
          pending.Delay = std::int32_t(r.ReadWord()) * 10;
          pending.Transparent = p & 1;
          if (pending.Transparent)
            pending.TransIndex = r.ReadByte();
          else
            r.ReadPos = at + 7;
          // Both branches arrive at offset at + 7, the byte after the transparent index, where the
          // sub-block chain goes on.
          r.SkipSubBlocks();
        } else {
          r.SkipSubBlocks();
        }
      } else if (b == 0x2C) {
        FrameInfo f = pending;
        ImageBlock blk;
        blk.pos = r.ReadPos - 1;
        f.Left = r.ReadWord();
        f.Top = r.ReadWord();
        f.Width = r.ReadWord();
        f.Height = r.ReadWord();
        const std::uint8_t p = r.ReadByte();
        blk.interlaced = (p & 0x40) != 0;
        if (p & 0x80) {
          // Slot 0 stays the global table's even when the file has none, so local tables count
          // from 1. The count is raised after the read, so a table cut short is not counted.
          const int index = g.LocalTableCount + 1;
          g.ColorTables.resize(std::size_t(index) + 1);
          r.ReadColorTable(g.ColorTables[std::size_t(index)], (p & 7) + 1);
          g.LocalTableCount = index;
          f.ColorTable = index;
        } else if (!g.hasGlobalTable) {
          // One image without any colour table refuses the whole file, earlier frames included.
          g.frames.clear();
          g.blocks.clear();
          return 0;
        }
        if (r.ReadPos >= r.size()) break;  // cut before its data began
        blk.dataPos = r.ReadPos;
        r.ReadPos += 1;  // LZW code size
        r.SkipSubBlocks();
        blk.length = r.ReadPos - blk.pos;
        // Frames and blocks are pushed together, so entry n - 1 of both belongs to frame n.
        g.frames.push_back(f);
        g.blocks.push_back(blk);
        g.CanvasWidth = std::max(g.CanvasWidth, f.Left + f.Width);
        g.CanvasHeight = std::max(g.CanvasHeight, f.Top + f.Height);
        pending = FrameInfo{};
      } else {
        break;  // the trailer, or anything unknown
      }
    }
  } catch (const EndOfData&) {
    // A file cut short keeps what was complete.
  }
  return int(g.frames.size());
}

}  // namespace lx::anigif
