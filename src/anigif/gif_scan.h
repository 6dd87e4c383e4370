#pragma once
// The block scanner of the animated picture control: finds each frame's
// place, size, delay, disposal and transparency, the colour tables, the
// loop count and the canvas size. It decodes no pixel data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lx::anigif {

// Always 256 entries, so any pixel index has a colour; entries past the
// file's table stay black. Entry = R * 65536 + G * 256 + B.
struct ColorTable {
  std::array<std::uint32_t, 256> entries{};
  int count = 0;  // entries the file gave
};

struct FrameInfo {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::int32_t Delay = 0;       // milliseconds
  std::int32_t ColorTable = 0;  // index into the tables; 0 = global
  std::int32_t StripX = 0;      // x offset in the frame strip, set when the strip is built
  std::uint8_t TransIndex = 0, Transparent = 0, Disposal = 0;
};

// Where a frame's bytes lie in the file.
struct ImageBlock {
  std::size_t pos = 0;      // the image descriptor
  std::size_t length = 0;   // descriptor through the terminator of its data, within the file
  std::size_t dataPos = 0;  // its LZW code-size byte
  bool interlaced = false;
};

struct GifScan {
  std::vector<FrameInfo> frames;
  std::vector<ImageBlock> blocks;          // one per frame
  std::vector<ColorTable> ColorTables;     // [0] global, then the local tables in file order
  bool hasGlobalTable = false;
  int LocalTableCount = 0;
  int CanvasWidth = 0, CanvasHeight = 0;   // largest left + width, top + height
  int Loops = 0;                           // 0 = endless
};

// Scans `gif` into `out`, which starts afresh. Returns the number of frames;
// 0 refuses the file. A file cut short keeps the frames whose data began.
int ScanGIF(std::span<const std::uint8_t> gif, GifScan& out);

// True when `gif` starts with a GIF signature, compared without regard to case.
bool HasGifSignature(std::span<const std::uint8_t> gif);

}  // namespace lx::anigif
