#pragma once
// Pictures from BMP, JPEG, GIF and ICO files, saved as BMP, or taken from
// the clipboard. A null image means the picture could not be had.
#include <QImage>
#include <QString>

namespace lx::tk {

QImage LoadPicture(const QString& path);
bool SavePicture(const QImage& img, const QString& path);
QImage ClipboardPicture();

}  // namespace lx::tk
