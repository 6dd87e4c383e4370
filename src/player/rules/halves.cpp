#include "player/rules/halves.h"

#include <algorithm>

namespace lx::player {
namespace {

int widest(const QStringList& texts, double points, const TextRuler& ruler) {
  int w = 0;
  for (const QString& t : texts) w = std::max(w, ruler.width(t, points));
  return w;
}

}  // namespace

HalvesFit FitHalves(const QStringList& first, const QStringList& second, double textSize, int room,
                    const TextRuler& ruler) {
  HalvesFit f;
  f.points = textSize;
  f.rowHeight = ruler.height(textSize);
  auto measure = [&] {
    f.maxFirstWidth = widest(first, f.points, ruler);
    f.maxSecondWidth = widest(second, f.points, ruler);
    f.pairWidth = f.maxFirstWidth + f.maxSecondWidth + 120;
  };
  measure();
  // The widest pair too wide: both columns smaller, in the same rows.
  while (f.pairWidth > 10970 && f.points - 1 >= kFontFloor) {
    f.points -= 1;
    measure();
  }
  f.secondColumnLeft = std::max(f.maxFirstWidth + 240, 2600);
  while (f.secondColumnLeft + f.maxSecondWidth > 11130 && f.secondColumnLeft >= 15) f.secondColumnLeft -= 15;
  // The list too tall: everything smaller, rows lower.
  const int n = static_cast<int>(first.size());
  while (n * f.rowHeight > room && f.points - 1 >= kFontFloor) {
    f.points -= 1;
    f.shrunkForHeight = true;
    f.rowHeight = ruler.height(f.points);
    measure();
  }
  f.listHeight = n * f.rowHeight;
  // Right of the widest first part, room for the widest second part.
  if (f.pairWidth > f.secondColumnLeft) {
    f.secondColumnLeft = f.pairWidth + 240;
    if (f.secondColumnLeft + f.maxSecondWidth + 240 > 10970) f.secondColumnLeft = 10970 - f.maxSecondWidth;
  }
  f.listWidth = f.secondColumnLeft + f.maxSecondWidth + 300;
  return f;
}

HalvesBoard::HalvesBoard(std::vector<int> firstWidths, int secondColumnLeft, int rowHeight, int gap)
    : firstWidths_(std::move(firstWidths)), columnLeft_(secondColumnLeft), h_(rowHeight), gap_(gap) {
  parts_.resize(firstWidths_.size());
  for (int k = 0; k < count(); ++k) parts_[k] = Part{columnLeft_, k, false};
}

void HalvesBoard::backToStart(int k) { parts_[k] = Part{columnLeft_, startRow_, false}; }

void HalvesBoard::dropOnList(int k, int x, int y) {
  if (k < 0 || k >= count()) return;
  const int t = RowOfDrop(y, h_, count());
  if (x > columnLeft_) {
    parts_[k] = Part{columnLeft_, t, false};
    return;
  }
  for (int j = 0; j < count(); ++j)
    if (j != k && parts_[j].joined && parts_[j].row == t) return backToStart(k);
  parts_[k] = Part{kFirstLeft + firstWidths_[t] + gap_, t, true};
}

void HalvesBoard::dropOnPart(int k) {
  if (k >= 0 && k < count()) backToStart(k);
}

std::vector<bool> MarkHalves(const HalvesBoard& board, const QStringList& captions, const QStringList& second) {
  std::vector<bool> right(board.count(), false);
  for (int k = 0; k < board.count() && k < captions.size(); ++k) {
    const int r = board.part(k).row;
    if (r < second.size() && captions[k] == second[r]) right[r] = true;
  }
  return right;
}

}  // namespace lx::player
