#include "player/two_line_rows.h"

#include "player/rules/viewer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

void TwoLineRows::takeFit(tk::Label* l, int maxWidth) { takeFittedSize(l, fit(l->Caption(), pointsOf(l), maxWidth)); }

void TwoLineRows::showReadingRow(int r, int q, int pageWidth) {
  tk::Label* l = TextLabel(r);
  l->setCaption(viewer::TwoLineItem(G, q));
  tk::setHeight(l, viewer::RowHeight(2, textSize_));
  takeFit(l, pageWidth);
}

int TwoLineRows::buildReviewRow(int r, int q) {
  tk::Label* l = TextLabel(r);
  l->setCaption(viewer::TwoLineItem(G, q));
  const int w = measure(l->Caption(), pointsOf(l));
  tk::setWidth(l, w);
  return w + 480;
}

void TwoLineRows::fitReviewRow(int r, int frameWidth) {
  tk::Label* l = TextLabel(r);
  if (tk::width(l) > frameWidth) takeFit(l, frameWidth);
}

}  // namespace lx::player
