#pragma once
// Layout 3 of the sentence viewers: a sentence in three parts, the target
// word underlined between the text before and the text after it.
#include "player/row_layout.h"

namespace lx::player {

class ThreePartRows : public RowLayout {
 public:
  ThreePartRows() : RowLayout(3) {}

  void reset(int textSize) override;
  QWidget* row(int r) const override { return QuestionBox(r); }
  void setRed(int r, bool red) override;
  void showReadingRow(int r, int q, int pageWidth) override;
  int buildReviewRow(int r, int q) override;
  void fitReviewRow(int r, int frameWidth) override;
  void clearRows() override;

  tk::ControlArray<tk::PictureBox> QuestionBox;  // 0..19
  tk::ControlArray<tk::Label> Label1;            // text before
  tk::ControlArray<tk::Label> Label2;            // the target
  tk::ControlArray<tk::Label> Label3;            // text after

 protected:
  void makeRows(tk::PictureBox* page) override;

 private:
  // The parts of question q in row r, placed at the labels' size.
  void placeParts(int r, int q);
  void setPartsSize(int r, double points);
};

}  // namespace lx::player
