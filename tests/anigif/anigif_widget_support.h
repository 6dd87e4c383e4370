#pragma once
// GIFs, GIF files and a window for the tests of the control as a widget.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "anigif/ucanigif.h"
#include "gif_builder.h"

namespace lx::test::gif {

// Frames filled with one palette index each, at the given delay (ms).
inline QByteArray solidFrames(const std::vector<int>& indices, int delayMs = 10, int loops = -1, int w = 4, int h = 4) {
  Builder b(w, h, palette(6));
  if (loops >= 0) b.loops(loops);
  for (int i : indices) b.gce(1, delayMs / 10).image(0, 0, w, h, std::vector<std::uint8_t>(size_t(w * h), std::uint8_t(i)));
  return b.bytes();
}

// Writes `bytes` as file `name` of `dir`; returns its path.
inline QString writeGif(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

inline QColor paletteColour(int index) {
  const Rgb c = palette(6)[size_t(index)];
  return QColor(c.r, c.g, c.b);
}

// A shown window in a known background colour.
class Window : public QWidget {
 public:
  explicit Window(QColor back = QColor(1, 2, 3)) {
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    setPalette(p);
    setAutoFillBackground(true);
    resize(300, 300);
  }
  QColor at(const QWidget* child, int x, int y) {
    const QImage img = grab().toImage();
    return img.pixelColor(child->mapTo(this, QPoint(x, y)));
  }
};

}  // namespace lx::test::gif
