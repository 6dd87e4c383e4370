#pragma once
// Fonts of the printing surface, measured in twips at a fixed resolution so
// that a printout is laid out the same on every machine and every printer.
#include <QFont>
#include <QString>

namespace lx::tk {

struct PrintFont {
  QString name = "Arial";
  double size = 12;  // points
  bool bold = false;
  bool underline = false;
  bool operator==(const PrintFont&) const = default;
};

// The font with its pixel size in twips, for measuring and for painting in a
// twips coordinate system.
QFont printQFont(const PrintFont& f);

// Width of one Tab column: the weighted average width of the lower-case
// letters and the blank, as the classic average character width is defined.
// Taken from the advance widths, it does not depend on how a font file
// fills in its own average.
double averageCharWidth(const PrintFont& f);
// Distance from one line's top to the next one's.
int lineHeight(const PrintFont& f);
// Distance from a line's top to its baseline.
double ascent(const PrintFont& f);
double textWidth(const PrintFont& f, const QString& text);

}  // namespace lx::tk
