#pragma once
// What a row layout gives the sentence viewers: its 20 row controls inside
// the page, the text of a row, the widths the page must have and the font
// fitting of a row too wide for it. Everything else is the viewer's.
#include <QWidget>
#include <algorithm>
#include <functional>

#include "player/rules/font_floor.h"
#include "state/shared_state.h"
#include "toolkit/controls.h"

namespace lx::player {

inline constexpr int kViewerRows = 20;
inline constexpr char kRowFace[] = "Comic Sans MS";
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kBlack = 0x00000000;
inline constexpr quint32 kWhite = 0x00FFFFFF;

class RowLayout {
 public:
  explicit RowLayout(int number) : number_(number) {}
  virtual ~RowLayout() = default;
  RowLayout(const RowLayout&) = delete;
  RowLayout& operator=(const RowLayout&) = delete;

  // 1 one line, 2 two lines, 3 three parts.
  int number() const { return number_; }

  // Makes the rows inside `page`; `ruler` is the window's hidden label that
  // measures texts.
  void build(tk::PictureBox* page, tk::Label* ruler);
  // Every row hidden, at the font size `textSize` and the layout's height.
  virtual void reset(int textSize) = 0;
  virtual QWidget* row(int r) const = 0;
  // The current row is red, the others black.
  virtual void setRed(int r, bool red) = 0;
  // The widest text that the reading page of questions 1..QuestionCount
  // must hold, at the text size.
  int widestReadingText(const Shared& s);
  // Reading: the text of question q in row r, fitted to `pageWidth`.
  virtual void showReadingRow(int r, int q, int pageWidth) = 0;
  // Review: the text of question q in row r at the text size; returns the
  // width the frame must have for it.
  virtual int buildReviewRow(int r, int q) = 0;
  // Review: row r made small enough for a frame `frameWidth` wide.
  virtual void fitReviewRow(int r, int frameWidth) = 0;
  // The texts of every row cleared (Close).
  virtual void clearRows() = 0;

  // A click on row r; `focusNext` is false where the click should leave the
  // focus where it is.
  std::function<void(int r, bool focusNext)> onRowClick;

 protected:
  virtual void makeRows(tk::PictureBox* page) = 0;
  // The ruler's width for `text` at `points`.
  int measure(const QString& text, double points);
  // The ruler shrinks `text` from `points` while it is wider than `maxWidth`,
  // down to the floor; the size reached.
  double fit(const QString& text, double points, int maxWidth);
  // A row found too wide at `points`: one point smaller, then as fit().
  double shrink(const QString& text, double points, int maxWidth) {
    return fit(text, std::max(points - 1, kFontFloor), maxWidth);
  }
  static double pointsOf(const QWidget* w) { return w->font().pointSizeF(); }
  void clicked(int r, bool focusNext) {
    if (onRowClick) onRowClick(r, focusNext);
  }

  tk::Label* ruler_ = nullptr;
  int textSize_ = 14;

 private:
  int number_;
};

// Layouts whose rows are single labels, TextLabel(0) to TextLabel(19).
class LabelRows : public RowLayout {
 public:
  using RowLayout::RowLayout;

  void reset(int textSize) override;
  QWidget* row(int r) const override { return TextLabel(r); }
  void setRed(int r, bool red) override;
  void clearRows() override;

  tk::ControlArray<tk::Label> TextLabel;

 protected:
  void makeRows(tk::PictureBox* page) override;
  // Label l at `points` (a size just fitted), as wide as the ruler found its
  // text at that size.
  void takeFittedSize(tk::Label* l, double points);
};

}  // namespace lx::player
