#include "anigif/picture.h"

#include <QFile>

namespace lx::anigif {

bool HasGifSignature(const QByteArray& bytes) {
  const QByteArray sig = bytes.left(6).toUpper();
  return sig == "GIF89A" || sig == "GIF87A";
}

Picture Picture::FromBytes(const QByteArray& bytes) {
  Picture p;
  p.image_ = QImage::fromData(bytes);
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
