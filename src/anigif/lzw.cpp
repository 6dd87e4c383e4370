/*
 * Decodes GIF image data into a plane of indices and encodes a plane as a whole one-frame GIF.
 * Decoding pulls codes from CodeReader, looks strings up in Decoder's tables and writes them along
 * the rows that Rows names, until the end code, bad data or the last row. Encoding feeds pixels to
 * a hash of known strings and packs the resulting codes into sub-blocks. The two sides must widen
 * their codes at the same point in the stream, though the decoder's table runs one entry behind.
 */
#include "anigif/lzw.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace lx::anigif {

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxWidth = 12;

// Codes LSB first across the data sub-blocks; -1 when the data ends.
class CodeReader {
 public:
  CodeReader(std::span<const std::uint8_t> d, std::size_t pos) : d_(d), pos_(pos) {}

  int next(int width) {
    // At most 11 bits wait here when a byte is added, so 32 bits hold them. At width 9 the bytes
    // 00 0B give code 256, and the 7 bits left, worth 5, become the low bits of the next code.
    while (bits_ < width) {
      if (left_ == 0) {
        if (pos_ >= d_.size()) return -1;
        left_ = d_[pos_++];
        if (left_ == 0) {  // the terminator
          // Moves to the end, so later calls give -1 too and nothing after the terminator is read.
          pos_ = d_.size();
          return -1;
        }
      }
      if (pos_ >= d_.size()) return -1;
      acc_ |= std::uint32_t(d_[pos_++]) << bits_;
      bits_ += 8;
      --left_;
    }
    const int code = int(acc_ & ((1u << width) - 1));
    acc_ >>= width;
    bits_ -= width;
    return code;
  }

 private:
  std::span<const std::uint8_t> d_;
  std::size_t pos_;
  std::size_t left_ = 0;  // bytes left in the present sub-block
  std::uint32_t acc_ = 0;
  int bits_ = 0;
};

// The rows in the order the data fills them.
class Rows {
 public:
  Rows(int height, bool interlaced) : h_(height), interlaced_(interlaced) {
    if (h_ <= 0) y_ = -1;
  }
  int y() const { return y_; }  // -1 once every row is done
  void next() {
    if (!interlaced_) {
      if (++y_ >= h_) y_ = -1;
      return;
    }
    // A frame 5 rows high is filled in the order 0, 4, 2, 1, 3.
    static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    y_ += kStep[pass_];
    // A pass may have no row at all in a short frame.
    while (y_ >= h_) {
      if (++pass_ == 4) {
        y_ = -1;
        return;
      }
      y_ = kStart[pass_];
    }
  }

 private:
  int h_, y_ = 0, pass_ = 0;
  bool interlaced_;
};

class Decoder {
 public:
  Decoder(Plane<std::uint8_t> dst, bool interlaced) : dst_(dst), rows_(dst.height, interlaced) {
    // A null row_ means nothing is left to fill; it ends the loop in run.
    row_ = dst.width > 0 && rows_.y() >= 0 ? dst.row(rows_.y()) : nullptr;
  }

  std::size_t run(std::span<const std::uint8_t> data) {
    if (data.empty() || row_ == nullptr) return 0;
    const int minSize = data[0];
    if (minSize < 2 || minSize > 8) return 0;  // the sizes GIF allows
    // With minSize 8, clear is 256, end is 257 and the first free entry is 258, and codes start 9
    // bits wide.
    const int clear = 1 << minSize, end = clear + 1;
    for (int c = 0; c < clear; ++c) {
      suffix_[c] = first_[c] = std::uint8_t(c);
      length_[c] = 1;
    }
    CodeReader in(data, 1);
    int width = minSize + 1, next = clear + 2, prev = -1;
    while (row_ != nullptr) {
      const int code = in.next(width);
      if (code < 0 || code == end) break;
      if (code == clear) {
        width = minSize + 1;
        next = clear + 2;
        prev = -1;
        continue;
      }
      if (prev < 0) {
        if (code >= clear) break;  // no string yet to build on
        emit(code);
        prev = code;
        continue;
      }
      if (code > next || (code == next && next >= kMaxCodes)) break;  // broken data
      if (next < kMaxCodes) {
        // The entry the previous code left open: its string and the first
        // pixel of this one (of itself when this is that very entry).
        prefix_[next] = std::uint16_t(prev);
        // Pixels 5 5 5 can come as codes 256, 5, 258: 258 is not in the table yet, so its last
        // pixel is the first of the previous string, 5, and it stands for 5 5.
        suffix_[next] = first_[code == next ? prev : code];
        first_[next] = first_[prev];
        length_[next] = std::uint16_t(length_[prev] + 1);
        // Once entry 511 is stored, next is 512 and codes are 10 bits wide. The width stops at 12;
        // a full table stays in use until a clear code.
        if (++next == (1 << width) && width < kMaxWidth) ++width;
      }
      emit(code);
      prev = code;
    }
    return written_;
  }

 private:
  void emit(int code) {
    const int len = length_[code];
    // The prefix chain gives the last pixel first, so a string is written backwards from its end,
    // straight into the row when it fits.
    if (len <= dst_.width - x_) {
      std::uint8_t* p = row_ + x_ + len;
      for (int i = 0, c = code; i < len; ++i, c = prefix_[c]) *--p = suffix_[c];
      advance(len);
      return;
    }
    // A string that crosses a row's end is unrolled first, then handed out in pieces; what is left
    // after the last row is dropped. An entry is one pixel longer than an earlier one, so the
    // longest string stays under 4096 pixels and fits stack_.
    std::uint8_t* p = stack_ + len;
    for (int i = 0, c = code; i < len; ++i, c = prefix_[c]) *--p = suffix_[c];
    const std::uint8_t* from = stack_;
    for (int n = len; n > 0 && row_ != nullptr;) {
      const int k = std::min(n, dst_.width - x_);
      std::memcpy(row_ + x_, from, std::size_t(k));
      from += k;
      n -= k;
      advance(k);
    }
  }
  void advance(int n) {
    x_ += n;
    written_ += std::size_t(n);
    if (x_ < dst_.width) return;
    x_ = 0;
    rows_.next();
    row_ = rows_.y() < 0 ? nullptr : dst_.row(rows_.y());
  }

  Plane<std::uint8_t> dst_;
  Rows rows_;
  std::uint8_t* row_;
  int x_ = 0;
  std::size_t written_ = 0;
  std::uint16_t prefix_[kMaxCodes] = {};
  std::uint16_t length_[kMaxCodes] = {};
  std::uint8_t suffix_[kMaxCodes] = {};
  std::uint8_t first_[kMaxCodes] = {};
  std::uint8_t stack_[kMaxCodes] = {};
};

// The compressor: an open-addressing hash of 5003 slots over the keys
// pixel * 4096 + prefix, codes of 9 to 12 bits, sub-blocks of 254 bytes.
class Encoder {
 public:
  static constexpr int kClear = 256, kEnd = 257, kFirstFree = 258;
  static constexpr int kHashSize = 5003, kHashShift = 4;

  explicit Encoder(std::vector<std::uint8_t>& out) : out_(out), hash_(kHashSize, -1), codes_(kHashSize, 0) {}

  void run(Plane<const std::uint8_t> px, int style) {
    PutCode(kClear);
    // The first pixel is the first prefix, so px must not be empty; EncodeGIF sees to that.
    int prefix = px.shown(0, 0, style);
    for (int y = 0; y < px.height; ++y)
      for (int x = y == 0 ? 1 : 0; x < px.width; ++x) prefix = add(px.shown(x, y, style), prefix);
    PutCode(prefix);
    PutCode(kEnd);
    PutCode(-1);
  }

 private:
  // One more pixel after the string `prefix`; returns the new prefix.
  int add(int c, int prefix) {
    const std::int32_t key = (std::int32_t(c) << 12) + prefix;
    // c is at most 255 and prefix at most 4095, so the slot is below 4096 and inside the table.
    int slot = (c << kHashShift) ^ prefix;
    if (hash_[std::size_t(slot)] == key) return codes_[std::size_t(slot)];
    if (hash_[std::size_t(slot)] >= 0) {
      const int step = slot == 0 ? 1 : kHashSize - slot;
      do {
        slot -= step;
        if (slot < 0) slot += kHashSize;
        if (hash_[std::size_t(slot)] == key) return codes_[std::size_t(slot)];
      } while (hash_[std::size_t(slot)] > 0);
    }
    PutCode(prefix);
    codes_[std::size_t(slot)] = next_;
    hash_[std::size_t(slot)] = key;
    // Entry 512 is the first that 9 bits cannot name, so storing it widens the codes to 10 bits.
    // The decoder stores 511 on that same code and widens there too.
    if (next_ <= maxCode_) {
      ++next_;
    } else if (next_ == kMaxCodes) {
      PutCode(kClear);
      // Code 4096 was noted just above but can never be sent, as the hash is emptied here while
      // the clear code resets the decoder.
      std::fill(hash_.begin(), hash_.end(), -1);
      width_ = 9;
      maxCode_ = 511;
      next_ = kFirstFree;
    } else {
      ++width_;
      maxCode_ = (1 << width_) - 1;
      ++next_;
    }
    return c;
  }

  // Adds one code to the output; a negative code flushes.
  void PutCode(int code) {
    if (code >= 0) {
      acc_ |= std::uint32_t(code) << bits_;
      bits_ += width_;
      while (bits_ >= 8) {
        byte(std::uint8_t(acc_));
        acc_ >>= 8;
        bits_ -= 8;
      }
      return;
    }
    if (bits_ > 0) byte(std::uint8_t(acc_));
    acc_ = 0;
    bits_ = 0;
    flushBlock();
  }
  void byte(std::uint8_t b) {
    block_[++used_] = b;
    if (used_ == 254) flushBlock();
  }
  void flushBlock() {
    if (used_ == 0) return;
    block_[0] = std::uint8_t(used_);
    out_.insert(out_.end(), block_, block_ + used_ + 1);
    used_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  std::vector<std::int32_t> hash_, codes_;
  int width_ = 9, maxCode_ = 511, next_ = kFirstFree;
  std::uint32_t acc_ = 0;
  int bits_ = 0;
  std::uint8_t block_[255] = {};
  int used_ = 0;
};

void word(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

}  // namespace

std::size_t DecodeImage(std::span<const std::uint8_t> data, bool interlaced, Plane<std::uint8_t> dst) {
  if (dst.empty()) return 0;
  // About 20 KB of tables: on the heap, out of the way of deep stacks.
  auto decoder = std::make_unique<Decoder>(dst, interlaced);
  return decoder->run(data);
}

std::vector<std::uint8_t> EncodeGIF(Plane<const std::uint8_t> px, int style, const ColorTable& table,
                                    bool transparent, std::uint8_t transIndex) {
  std::vector<std::uint8_t> out;
  // Sizes are stored in 16 bits, so a larger plane gives an empty result.
  if (px.empty() || px.width > 0xFFFF || px.height > 0xFFFF) return out;
  out.reserve(std::size_t(px.width) * std::size_t(px.height) + 801);
  const char sig[] = "GIF89a";
  out.insert(out.end(), sig, sig + 6);
  word(out, px.width);
  word(out, px.height);
  out.insert(out.end(), {0x87, 0, 0});  // a global table of 256 entries
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t e = i < table.count ? table.entries[std::size_t(i)] : 0;
    out.insert(out.end(), {std::uint8_t(e >> 16), std::uint8_t(e >> 8), std::uint8_t(e)});
  }
  if (transparent) out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0, 0, transIndex, 0x00});
  out.insert(out.end(), {0x2C, 0, 0, 0, 0});
  word(out, px.width);
  word(out, px.height);
  out.insert(out.end(), {0x00, 8});  // no local table, not interlaced; code size 8
  Encoder(out).run(px, style);
  // An empty sub-block ends the image data, then the trailer ends the file.
  out.insert(out.end(), {0x00, 0x3B});
  return out;
}

}  // namespace lx::anigif
