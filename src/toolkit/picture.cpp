#include "toolkit/picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>

namespace lx::tk {

QImage LoadPicture(const QString& path) {
  QImageReader r(path);
  r.setDecideFormatFromContent(true);
  const QByteArray fmt = r.format().toLower();
  if (fmt != "bmp" && fmt != "jpeg" && fmt != "jpg" && fmt != "gif" && fmt != "ico") return {};
  return r.read();
}

bool SavePicture(const QImage& img, const QString& path) { return !img.isNull() && img.save(path, "BMP"); }

QImage ClipboardPicture() {
  QClipboard* c = QGuiApplication::clipboard();
  return c ? c->image() : QImage();
}

}  // namespace lx::tk
