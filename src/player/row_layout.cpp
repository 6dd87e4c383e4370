#include "player/row_layout.h"

#include <algorithm>

#include "player/rules/viewer_rules.h"
#include "toolkit/inputs.h"
#include "toolkit/twips.h"

namespace lx::player {

void RowLayout::build(tk::PictureBox* page, tk::Label* ruler) {
  ruler_ = ruler;
  makeRows(page);
}

int RowLayout::widestReadingText(const Shared& s) {
  int widest = 0;
  for (int q = 1; q <= HeldQuestionCount(s); ++q)
    for (const QString& t : viewer::ReadingWidthTexts(number_, s, q)) widest = std::max(widest, measure(t, textSize_));
  return widest;
}

int RowLayout::measure(const QString& text, double points) {
  ruler_->setFontSpec(kRowFace, points);
  ruler_->setCaption(text);
  return tk::width(ruler_);
}

double RowLayout::fit(const QString& text, double points, int maxWidth) {
  return tk::FitFontSize(*ruler_, text, kRowFace, points, false, maxWidth, kFontFloor);
}

void LabelRows::makeRows(tk::PictureBox* page) {
  for (int r = 0; r < kViewerRows; ++r) {
    auto* l = new tk::Label(page);
    l->setColors(kBlack, kWhite);
    l->hide();
    QObject::connect(l, &tk::Label::clicked, l, [this, r] { clicked(r, true); });
    TextLabel.set(r, l);
  }
}

void LabelRows::reset(int textSize) {
  textSize_ = textSize;
  for (const auto& [r, l] : TextLabel) {
    l->hide();
    l->setFontSpec(kRowFace, textSize);
    tk::setHeight(l, viewer::RowHeight(number(), textSize));
  }
}

void LabelRows::setRed(int r, bool red) { TextLabel(r)->setForeColor(red ? kRed : kBlack); }

void LabelRows::takeFittedSize(tk::Label* l, double points) {
  l->setFontSize(points);
  tk::setWidth(l, tk::width(ruler_));
}

void LabelRows::clearRows() {
  for (const auto& [r, l] : TextLabel) l->setCaption({});
}

}  // namespace lx::player
