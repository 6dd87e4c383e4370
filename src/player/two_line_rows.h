#pragma once
// Layout 2 of the sentence viewers: each item on two lines, a question over
// its answer or a given sentence over its model answer.
#include "player/row_layout.h"

namespace lx::player {

class TwoLineRows : public LabelRows {
 public:
  TwoLineRows() : LabelRows(2) {}

  void showReadingRow(int r, int q, int pageWidth) override;
  int buildReviewRow(int r, int q) override;
  void fitReviewRow(int r, int frameWidth) override;

 private:
  // Both lines shrink together until the wider one fits `maxWidth`.
  void takeFit(tk::Label* l, int maxWidth);
};

}  // namespace lx::player
