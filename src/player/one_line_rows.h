#pragma once
// Layout 1 of the sentence viewers: each solved sentence on one line.
#include "player/row_layout.h"

namespace lx::player {

class OneLineRows : public LabelRows {
 public:
  OneLineRows() : LabelRows(1) {}

  void showReadingRow(int r, int q, int pageWidth) override;
  int buildReviewRow(int r, int q) override;
  void fitReviewRow(int r, int frameWidth) override;
};

}  // namespace lx::player
