#include "player/rules/line_order.h"

#include <algorithm>

namespace lx::player {

LineBoard::LineBoard(int n) : row_(std::max(n, 0)) {
  for (int k = 0; k < count(); ++k) row_[k] = k;
}

int LineBoard::labelInRow(int r) const {
  const auto it = std::find(row_.begin(), row_.end(), r);
  return it == row_.end() ? -1 : static_cast<int>(it - row_.begin());
}

void LineBoard::moveTo(int label, int target) {
  if (label < 0 || label >= count()) return;
  target = std::clamp(target, 0, count() - 1);
  const int from = row_[label];
  for (int k = 0; k < count(); ++k) {
    if (k == label) continue;
    if (target < from && row_[k] >= target && row_[k] < from) ++row_[k];
    if (target > from && row_[k] > from && row_[k] <= target) --row_[k];
  }
  row_[label] = target;
}

LineFit FitLines(const QStringList& lines, double textSize, int room, const TextRuler& ruler) {
  const int n = static_cast<int>(lines.size());
  LineFit f;
  f.commonPoints = textSize;
  f.rowHeight = ruler.height(textSize);
  // Each line alone: too wide for the screen, a smaller font in the same row.
  std::vector<double> own(n, textSize);
  for (int k = 0; k < n; ++k) {
    while (ruler.width(lines[k], own[k]) > 10970 && own[k] - 1 >= kFontFloor) own[k] -= 1;
    // The frame is as wide as the lines at these sizes, even when the whole
    // list is made smaller below.
    f.maxLineWidth = std::max(f.maxLineWidth, ruler.width(lines[k], own[k]));
  }
  // The whole list too tall for the room: every line smaller, rows lower.
  while (n * f.rowHeight > room && f.commonPoints - 1 >= kFontFloor) {
    f.commonPoints -= 1;
    f.shrunkForHeight = true;
    f.rowHeight = ruler.height(f.commonPoints);
  }
  f.points.resize(n);
  for (int k = 0; k < n; ++k) f.points[k] = std::min(own[k], f.commonPoints);
  f.listHeight = n * f.rowHeight;
  return f;
}

std::vector<bool> MarkLines(const LineBoard& board, const QStringList& captions, const QStringList& lines) {
  std::vector<bool> right(board.count(), false);
  for (int r = 0; r < board.count() && r < lines.size(); ++r) {
    const int k = board.labelInRow(r);
    right[r] = k >= 0 && k < captions.size() && captions[k] == lines[r];
  }
  return right;
}

}  // namespace lx::player
