#include "toolkit/print_metrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace lx::tk {

namespace {

constexpr int kTwipsPerPoint = 20;

// A device at 1440 dpi, so that one device unit is one twip.
const QPaintDevice* twipsDevice() {
  static const QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(1440 / 0.0254));
    i.setDotsPerMeterX(dotsPerMeter);
    i.setDotsPerMeterY(dotsPerMeter);
    return i;
  }();
  return &image;
}

QFontMetricsF metrics(const PrintFont& f) {
  return QFontMetricsF(printQFont(f), twipsDevice());
}

// Letter frequencies per thousand, the blank included.
struct Weight {
  char c;
  int perThousand;
};
constexpr Weight kWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
};

}  // namespace

QFont printQFont(const PrintFont& f) {
  QFont q(f.name);
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * kTwipsPerPoint))));
  q.setBold(f.bold);
  q.setUnderline(f.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

double averageCharWidth(const PrintFont& f) {
  const QFontMetricsF m = metrics(f);
  double sum = 0;
  for (const Weight& w : kWeights) sum += m.horizontalAdvance(QChar(w.c)) * w.perThousand;
  return sum / 1000;
}

int lineHeight(const PrintFont& f) { return static_cast<int>(std::lround(metrics(f).lineSpacing())); }

double ascent(const PrintFont& f) { return metrics(f).ascent(); }

double textWidth(const PrintFont& f, const QString& text) { return metrics(f).horizontalAdvance(text); }

}  // namespace lx::tk
