/*
 * Recovers colour indices from the picture Qt decodes. decode wraps the caller's bytes in a
 * read-only buffer, reads one image and picks a copy routine by its pixel format; both routines
 * keep the blue byte, where the ramp has put the index. Rows go to dst by stride, so dst may be a
 * window in a wider bitmap.
 */
#include "anigif/frame_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace lx::anigif {

namespace {

// With the identity ramp, colour index i comes back as RGB(0, 0, i).
void indicesFromRgb(const QImage& img, std::uint8_t* dst, std::ptrdiff_t stride, int w, int h) {
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint8_t* out = dst + y * stride;
    for (int x = 0; x < w; ++x) out[x] = std::uint8_t(src[x]);
  }
}

void indicesFromIndexed(const QImage& img, std::uint8_t* dst, std::ptrdiff_t stride, int w, int h) {
  std::uint8_t lut[256] = {};
  const QList<QRgb> colours = img.colorTable();
  // The image's own palette number is only a key: if its entry 3 is RGB(0, 0, 7), the pixel's
  // index is 7. Numbers past its colour table give 0.
  for (qsizetype i = 0; i < std::min<qsizetype>(256, colours.size()); ++i) lut[i] = std::uint8_t(qBlue(colours[i]));
  for (int y = 0; y < h; ++y) {
    const uchar* src = img.constScanLine(y);
    std::uint8_t* out = dst + y * stride;
    for (int x = 0; x < w; ++x) out[x] = lut[src[x]];
  }
}

}  // namespace

bool QtFrameDecoder::decode(std::span<const std::uint8_t> gif, std::uint8_t* dst, std::ptrdiff_t stride, int width,
                            int height) {
  // fromRawData makes no copy, so gif must stay alive until the read below is done.
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(gif.data()), qsizetype(gif.size()));
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, "gif");
  reader.setAutoDetectImageFormat(false);
  QImage img;
  if (!reader.read(&img) || img.isNull()) return false;
  const int w = std::min(width, img.width()), h = std::min(height, img.height());
  switch (img.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      indicesFromRgb(img, dst, stride, w, h);
      break;
    case QImage::Format_Indexed8:
      indicesFromIndexed(img, dst, stride, w, h);
      break;
    default:
      indicesFromRgb(img.convertToFormat(QImage::Format_RGB32), dst, stride, w, h);
      break;
  }
  return true;
}

}  // namespace lx::anigif
