#pragma once
// The halves-joining list without its window: the first parts in order on
// the left, the second parts in a column on the right, where a dropped second
// part goes (joined to a first part or back into the column), the fitting of
// both columns and the marking by rows.
#include <QStringList>
#include <vector>

#include "player/rules/arrangement.h"

namespace lx::player {

// The left of every first part.
inline constexpr int kFirstLeft = 120;

struct HalvesFit {
  double points = 0;  // both columns alike
  int rowHeight = 0;
  int maxFirstWidth = 0, maxSecondWidth = 0, pairWidth = 0;
  int secondColumnLeft = 0;
  int listWidth = 0;  // the list's picture box
  int listHeight = 0;
  bool shrunkForHeight = false;  // the instruction, buttons and title take `points`
};

HalvesFit FitHalves(const QStringList& first, const QStringList& second, double textSize, int room,
                    const TextRuler& ruler);

class HalvesBoard {
 public:
  struct Part {
    int left = 0;
    int row = 0;
    bool joined = false;
  };

  HalvesBoard() = default;
  // Second part k in row k of the column; `firstWidths` are the first parts'
  // widths, row by row; `gap` is 0 (one word) or 60 (two words).
  HalvesBoard(std::vector<int> firstWidths, int secondColumnLeft, int rowHeight, int gap);

  int count() const { return static_cast<int>(parts_.size()); }
  const Part& part(int k) const { return parts_[k]; }
  int secondColumnLeft() const { return columnLeft_; }
  int rowHeight() const { return h_; }

  // The drag of part k began (its row is where a refused drop sends it).
  void begin(int k) { startRow_ = parts_[k].row; }
  // Dropped on the list at (x, y): into the column when right of its left
  // edge; else joined to the row's first part, unless that row already has
  // another joined part, which sends k back to where it was dragged from.
  void dropOnList(int k, int x, int y);
  // Dropped on a second part (itself included): back to where it came from.
  void dropOnPart(int k);

 private:
  void backToStart(int k);

  std::vector<int> firstWidths_;
  std::vector<Part> parts_;
  int columnLeft_ = 0;
  int h_ = 0;
  int gap_ = 0;
  int startRow_ = 0;
};

// Right rows: row r is right when some second part standing in it, joined
// or in the column, reads `second[r]`. A row counts once, whichever of two
// equal halves stands there.
std::vector<bool> MarkHalves(const HalvesBoard& board, const QStringList& captions, const QStringList& second);

}  // namespace lx::player
