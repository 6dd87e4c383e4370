#pragma once
// The program's animations, written small into a test's animations folder,
// each with a width of its own, so that a test can tell from a mascot box
// which file it holds.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "anigif/gif_builder.h"
#include "anigif/ucanigif.h"
#include "test_support.h"

namespace lx::test {

class MarkedAnimations {
 public:
  // Writes one for every animation the program ships into `folder`.
  explicit MarkedAnimations(const QString& folder)
      : names_(QDir(dataDir() + "/Animations").entryList({"*.gif"}, QDir::Files, QDir::Name)) {
    for (int i = 0; i < names_.size(); ++i) {
      // One shape for all, so that a box fitted to one fits the next alike.
      const int w = i + 1, h = 2 * w;
      gif::Builder b(w, h, gif::palette(2));
      b.image(0, 0, w, h, std::vector<std::uint8_t>(std::size_t(w * h), 1));
      QFile f(folder + names_[i]);
      if (f.open(QIODevice::WriteOnly)) f.write(b.bytes());
    }
  }

  // n of the sound "goodbye" & n & ".wav" at the end of `path`; 0 for any
  // other sound.
  static int goodbyeNumber(const QString& path) {
    const QString name = path.section('/', -1);
    if (!name.startsWith("goodbye") || !name.endsWith(".wav")) return 0;
    return name.mid(7, name.size() - 11).toInt();
  }

  // The file `box` holds, "" when it holds none.
  QString in(const ucAniGIF& box) const {
    if (box.FrameCount() == 0) return {};
    return names_.value(box.ActualWidth() / 15 - 1, QStringLiteral("?"));
  }

 private:
  QStringList names_;
};

}  // namespace lx::test
