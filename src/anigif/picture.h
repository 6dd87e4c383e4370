#pragma once
// A picture as the control hands it out and takes it in: the image, and the
// bytes of the GIF file it was made from when it came from one, so that a
// GIF given to the control keeps every frame.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace lx::anigif {

class Picture {
 public:
  Picture() = default;
  // Any picture format Qt reads; a GIF keeps its bytes. Null when unreadable.
  static Picture FromBytes(const QByteArray& bytes);
  static Picture FromFile(const QString& path);
  static Picture FromImage(const QImage& image);

  bool isNull() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  // Empty unless the picture came from a GIF file.
  const QByteArray& GIFBytes() const { return gif_; }

 private:
  QImage image_;
  QByteArray gif_;
};

// True when `bytes` start with a GIF signature, compared without regard to case.
bool HasGifSignature(const QByteArray& bytes);

}  // namespace lx::anigif
