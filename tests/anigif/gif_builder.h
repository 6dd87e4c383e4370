/*
 * Packs header fields, colours and pixel indices into the bytes of a GIF, held in one growing
 * buffer. The constructor writes the signature, screen and global table; chained calls then append
 * blocks in call order, so an extension has to be added before the image it describes. Pixels pass
 * through the LZW coder, reordered first if interlaced, and are cut into counted sub-blocks. The
 * trailer goes only into the copy handed out, so building can continue afterwards.
 */
#pragma once
// Writes small GIF files for the tests and the benchmark: blocks are added
// one by one, so a test can put in exactly the fields it wants to see read.
#include <QByteArray>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

namespace lx::test::gif {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// GIF's variable-width LZW, LSB first, without the sub-block framing.
inline std::vector<std::uint8_t> lzw(const std::vector<std::uint8_t>& px, int minCodeSize) {
  std::vector<std::uint8_t> out;
  // Code size 8 gives clear 256, end 257, first free code 258 and 9-bit codes. Pixels have to lie
  // below the clear code, or they would read as control codes.
  const int clear = 1 << minCodeSize, end = clear + 1;
  int width = minCodeSize + 1, next = end + 1;
  std::uint32_t acc = 0;
  int bits = 0;
  auto put = [&](int code) {
    acc |= std::uint32_t(code) << bits;
    bits += width;
    while (bits >= 8) {
      out.push_back(std::uint8_t(acc));
      acc >>= 8;
      bits -= 8;
    }
  };
  // Dictionary (prefix, pixel) -> code; entries of older generations count
  // as empty, so a clear costs nothing.
  static thread_local std::vector<std::uint16_t> code;
  static thread_local std::vector<std::uint32_t> stamp;
  static thread_local std::uint32_t generation = 0;
  code.resize(4096 * 256);
  stamp.resize(4096 * 256);
  // Stamps start at 0, so raising the generation before the first lookup keeps untouched slots
  // from counting as filled.
  ++generation;
  put(clear);
  if (px.empty()) {
    put(end);
    if (bits) out.push_back(std::uint8_t(acc));
    return out;
  }
  int prefix = px[0];
  for (size_t i = 1; i < px.size(); ++i) {
    const int c = px[i];
    const size_t key = size_t(prefix) * 256 + size_t(c);
    if (stamp[key] == generation) {
      prefix = code[key];
      continue;
    }
    put(prefix);
    if (next < 4096) {
      stamp[key] = generation;
      code[key] = std::uint16_t(next++);
      // The coder is one entry ahead of a decoder, so the width grows only when next passes the
      // power of two: with code size 2, adding entry 8 makes next 9 and moves from 3 to 4 bits.
      if (next > (1 << width) && width < 12) ++width;
    } else {
      // The clear code still goes out at the old width of 12 bits; resetting the width first would
      // put a reader out of step.
      put(clear);
      ++generation;
      width = minCodeSize + 1;
      next = end + 1;
    }
    prefix = c;
  }
  put(prefix);
  put(end);
  if (bits) out.push_back(std::uint8_t(acc));
  return out;
}

// Bits for the smallest power of two that holds the entries, at least 1: 3 entries give 2 bits, so
// 4 slots. The header keeps this minus one in three bits, which limits a table to 256 entries.
inline int tableBits(size_t entries) {
  int bits = 1;
  while ((size_t(1) << bits) < entries) ++bits;
  return bits;
}

class Builder {
 public:
  // An empty `global` writes no global colour table.
  explicit Builder(int width, int height, const std::vector<Rgb>& global = {}, const std::string& sig = "GIF89a") {
    data.insert(data.end(), sig.begin(), sig.end());
    word(width);
    word(height);
    data.push_back(global.empty() ? 0x00 : std::uint8_t(0x80 | (tableBits(global.size()) - 1)));
    data.push_back(0);
    data.push_back(0);
    table(global);
  }

  Builder& loops(int count) {
    const char app[] = "NETSCAPE2.0";
    data.insert(data.end(), {0x21, 0xFF, 11});
    data.insert(data.end(), app, app + 11);
    data.insert(data.end(), {3, 1});
    word(count);
    data.push_back(0);
    return *this;
  }

  // Graphic control extension; delay in hundredths of a second.
  Builder& gce(int disposal, int delayCs, int transIndex = -1) {
    data.insert(data.end(), {0x21, 0xF9, 4});
    // Disposal 1 with a transparent index packs to 5: 1 shifted by two, plus the flag in bit 0.
    data.push_back(std::uint8_t((disposal & 7) << 2 | (transIndex >= 0 ? 1 : 0)));
    word(delayCs);
    data.push_back(std::uint8_t(transIndex >= 0 ? transIndex : 0));
    data.push_back(0);
    return *this;
  }

  // `px` row by row, top to bottom; an empty `local` uses the global table.
  Builder& image(int left, int top, int w, int h, const std::vector<std::uint8_t>& px,
                 const std::vector<Rgb>& local = {}, bool interlaced = false, int minCodeSize = 8) {
    data.push_back(0x2C);
    word(left);
    word(top);
    word(w);
    word(h);
    std::uint8_t packed = interlaced ? 0x40 : 0x00;
    if (!local.empty()) packed |= std::uint8_t(0x80 | (tableBits(local.size()) - 1));
    data.push_back(packed);
    table(local);
    data.push_back(std::uint8_t(minCodeSize));
    subBlocks(lzw(interlaced ? interlace(px, w, h) : px, minCodeSize));
    return *this;
  }

  Builder& raw(std::initializer_list<std::uint8_t> bytes) {
    data.insert(data.end(), bytes);
    return *this;
  }

  void subBlocks(const std::vector<std::uint8_t>& payload) {
    // 600 bytes become chunks of 255, 255 and 90. The closing zero ends the data, and is all that
    // an empty payload leaves.
    for (size_t i = 0; i < payload.size(); i += 255) {
      const size_t n = std::min<size_t>(255, payload.size() - i);
      data.push_back(std::uint8_t(n));
      data.insert(data.end(), payload.begin() + long(i), payload.begin() + long(i + n));
    }
    data.push_back(0);
  }

  QByteArray bytes(bool trailer = true) const {
    QByteArray b(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    if (trailer) b.append(char(0x3B));
    return b;
  }

  std::vector<std::uint8_t> data;

 private:
  void word(int v) {
    data.push_back(std::uint8_t(v & 0xFF));
    data.push_back(std::uint8_t((v >> 8) & 0xFF));
  }
  void table(const std::vector<Rgb>& t) {
    if (t.empty()) return;
    // Padded with black to the size the header announces; a reader would otherwise take the bytes
    // that follow for colours.
    const size_t n = size_t(1) << tableBits(t.size());
    for (size_t i = 0; i < n; ++i) {
      const Rgb c = i < t.size() ? t[i] : Rgb{};
      data.insert(data.end(), {c.r, c.g, c.b});
    }
  }
  // Rows in stored order: a height of 8 gives 0, 4, 2, 6, 1, 3, 5, 7. `px` must hold w * h
  // entries.
  static std::vector<std::uint8_t> interlace(const std::vector<std::uint8_t>& px, int w, int h) {
    std::vector<std::uint8_t> out;
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < h; y += step) out.insert(out.end(), px.begin() + y * w, px.begin() + (y + 1) * w);
    return out;
  }
};

// A few distinct colours for the tests' palettes.
inline std::vector<Rgb> palette(int n) {
  std::vector<Rgb> p;
  // Entry 1 is 50, 170, 65. Channels wrap at 256, so entry 5 has blue 305 - 256 = 49.
  for (int i = 0; i < n; ++i) p.push_back({std::uint8_t(10 + i * 40), std::uint8_t(200 - i * 30), std::uint8_t(i * 60 + 5)});
  return p;
}

}  // namespace lx::test::gif
