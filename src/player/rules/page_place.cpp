#include "player/rules/page_place.h"

#include <algorithm>
#include <cmath>

namespace lx::player {

namespace {
// Scroll steps are whole twips, rounded as the bar takes them, and never 0.
int step(int max, int parts) { return std::max(1, int(std::nearbyint(double(max) / parts))); }
}  // namespace

PagePlace PlacePage(const PageValues& v, const PageInput& in) {
  PagePlace p;
  int fw = std::max(in.frameWidth, v.minFrameWidth);
  int fh = 0, left = 0;
  int parts = 0;  // the large step's share; the small step is a tenth of it
  int rightLimit = 0;
  auto centred = [&](int width) { return (in.backgroundWidth - width - v.scrollLeftLess) / 2; };

  if (in.pageHeight > v.scrollAbove) {
    const int fitLimit = v.fitFromTitle ? v.fitBottom - in.titleBottom - 60 : v.fitBottom;
    if (in.picture) {
      fw = std::min(fw, v.scrollMaxWidth);
      fh = in.instruction ? v.pictureHeightWithInstruction : v.pictureHeight;
      parts = 15;
      rightLimit = v.pictureRightLimit;
    } else if (in.pageHeight <= fitLimit) {
      if (v.capFittingPage) fw = std::min(fw, v.scrollMaxWidth);
      fh = in.pageHeight + v.fitExtra;
    } else {
      fw = std::min(fw, v.scrollMaxWidth);
      fh = in.instruction ? v.plainHeightWithInstruction : v.plainHeight;
      parts = 5;
      rightLimit = v.plainRightLimit;
    }
    left = centred(fw);
    if (parts) {
      int max = in.pageHeight - fh;
      if (v.maxScroll > 0) max = std::min(max, v.maxScroll);
      // A bar with nothing to scroll stays hidden.
      if (max > 0) {
        p.scroll = true;
        p.scrollMax = max;
        p.largeChange = step(max, parts);
        p.smallChange = step(max, parts * 10);
      }
      if (rightLimit && left + fw > rightLimit) left = 240;
    }
  } else {
    if (v.smallMaxWidth > 0) fw = std::min(fw, v.smallMaxWidth);
    fh = in.pageHeight + v.smallExtra;
    left = (in.backgroundWidth - fw) / 2 + v.smallLeftOffset;
  }

  p.frameWidth = fw;
  p.frameHeight = fh;
  p.frameLeft = left;
  p.barLeft = left + fw + v.barGap;
  p.pageLeft = fw > v.wideLeftAbove ? v.wideLeft : v.narrowLeft;

  int top;
  if (in.picture) {
    top = (v.pictureBand - fh) / 2 + v.pictureBandTop;
    p.pictureTop = top - v.pictureGap;
    if (p.pictureTop < v.pictureTopMin) p.pictureTop = v.pictureTopFallback;
  } else {
    const int bandTop = v.plainBandTop ? v.plainBandTop : in.titleBottom;
    top = (v.plainBandBottom - bandTop - fh) / 2 + bandTop;
  }

  if (in.instruction) {
    top += v.instructionShift ? v.instructionShift : in.instructionHeight;
    const InstructionPlace i = PlaceInstruction(v, left, top, fw, fh, in.instructionWidth, in.instructionHeight);
    p.instructionLeft = i.left;
    p.instructionTop = i.top;
    p.instructionWidth = i.width;
  }
  p.frameTop = top;
  return p;
}

InstructionPlace PlaceInstruction(const PageValues& v, int frameLeft, int frameTop, int frameWidth, int frameHeight,
                                  int labelWidth, int labelHeight) {
  InstructionPlace i;
  i.top = frameTop - labelHeight - (frameHeight > 3600 ? 30 : 240);
  if (frameWidth > labelWidth) {
    i.width = frameWidth;
    i.left = frameLeft;
  } else {
    i.width = labelWidth;
    i.left = v.instructionCentredOnFrame ? frameLeft - (labelWidth - frameWidth) / 2
                                         : (v.instructionMaxWidth - labelWidth) / 2;
  }
  return i;
}

}  // namespace lx::player
