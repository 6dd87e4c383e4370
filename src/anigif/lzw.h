#pragma once
// GIF's variable-length LZW, both ways: the decoder that writes each frame's
// colour indices straight into the frame strip, and the encoder that writes
// the frame now shown as a one-frame GIF of its own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "anigif/gif_scan.h"
#include "anigif/plane.h"

namespace lx::anigif {

// Decodes one frame's image data, `data` starting at its LZW code-size byte
// and running through its sub-blocks, into `dst`: rows top to bottom, or the
// four passes of an interlaced frame. Pixels the data does not reach (a file
// cut short, a broken code) keep what they hold. Returns the pixels written.
std::size_t DecodeImage(std::span<const std::uint8_t> data, bool interlaced, Plane<std::uint8_t> dst);

// The pixels of `px`, read as shown with mirror `style` (bit 0 left to right,
// bit 1 top to bottom), as a GIF89a file: `table` as its 256-entry global
// table, a graphic control extension when `transparent`, then one image.
// Empty when the plane has no pixels.
std::vector<std::uint8_t> EncodeGIF(Plane<const std::uint8_t> px, int style, const ColorTable& table,
                                    bool transparent, std::uint8_t transIndex);

}  // namespace lx::anigif
