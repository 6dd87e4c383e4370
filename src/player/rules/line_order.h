#pragma once
// The line-order list without its window: which row each line label stands
// in, how a drop moves a line and closes up the lines between, how the
// labels are fitted to the room, and how the rows are marked.
#include <QStringList>
#include <vector>

#include "player/rules/arrangement.h"

namespace lx::player {


class LineBoard {
 public:
  // n labels, label k in row k.
  explicit LineBoard(int n = 0);

  int count() const { return static_cast<int>(row_.size()); }
  int rowOf(int label) const { return row_[label]; }
  // The label standing in row r (0-based).
  int labelInRow(int r) const;

  // The dragged label takes row `target`; the lines between shift one row
  // toward the row it left. Every row keeps exactly one label.
  void moveTo(int label, int target);

 private:
  std::vector<int> row_;
};

// Lines fitted to the screen: each label's font size, the common row height
// and the widest label, measured before the list is made lower. Labels wider
// than 10970 get a smaller font; a list taller than `room` is shown in a
// smaller font throughout (the instruction, buttons and title take
// `commonPoints` then).
struct LineFit {
  std::vector<double> points;
  double commonPoints = 0;
  bool shrunkForHeight = false;
  int rowHeight = 0;
  int maxLineWidth = 0;
  int listHeight = 0;
};

LineFit FitLines(const QStringList& lines, double textSize, int room, const TextRuler& ruler);

// Right rows: row r is right when the caption standing there is `lines[r]`;
// two equal lines are interchangeable.
std::vector<bool> MarkLines(const LineBoard& board, const QStringList& captions, const QStringList& lines);

}  // namespace lx::player
