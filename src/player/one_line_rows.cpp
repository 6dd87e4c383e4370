#include "player/one_line_rows.h"

#include "player/rules/viewer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

void OneLineRows::showReadingRow(int r, int q, int pageWidth) {
  tk::Label* l = TextLabel(r);
  const QString text = viewer::ReadingSentence(G, q);
  l->setCaption(text);
  takeFittedSize(l, fit(text, pointsOf(l), pageWidth));
}

int OneLineRows::buildReviewRow(int r, int q) {
  tk::Label* l = TextLabel(r);
  const QString text = viewer::ReviewSentence(G, q);
  l->setCaption(text);
  const int w = measure(text, pointsOf(l)) + 600;
  tk::setWidth(l, w);
  return w;
}

// The margin of 600 goes once the row must shrink.
void OneLineRows::fitReviewRow(int r, int frameWidth) {
  tk::Label* l = TextLabel(r);
  if (tk::width(l) <= frameWidth) return;
  takeFittedSize(l, shrink(l->Caption(), pointsOf(l), frameWidth));
}

}  // namespace lx::player
