/*
 * Builds pictures from bytes, a file or an image; the file route reads the whole file and hands it
 * to the bytes route.
 */
#include "anigif/picture.h"

#include <QFile>

#include "anigif/gif_scan.h"

namespace lx::anigif {

bool HasGifSignature(const QByteArray& bytes) {
  return HasGifSignature(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

Picture Picture::FromBytes(const QByteArray& bytes) {
  Picture p;
  p.image_ = QImage::fromData(bytes);
  // Qt must have decoded the image first, so a broken GIF leaves both parts empty.
  if (!p.image_.isNull() && HasGifSignature(bytes)) p.gif_ = bytes;
  return p;
}

Picture Picture::FromFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return FromBytes(f.readAll());
}

Picture Picture::FromImage(const QImage& image) {
  Picture p;
  p.image_ = image;
  return p;
}

}  // namespace lx::anigif
