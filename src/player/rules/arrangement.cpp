#include "player/rules/arrangement.h"

#include <algorithm>


namespace lx::player {

int RowOfDrop(int y, int h, int rows) {
  if (h <= 0 || rows <= 0) return 0;
  return std::clamp(y / h, 0, rows - 1);
}

ListFrame PlaceListFrame(const ListFrameInput& in) {
  ListFrame f;
  f.width = std::clamp(in.listWidth, 6600, 11130);
  f.left = (11280 - f.width) / 2;
  f.height = in.listHeight + 120;
  if (!in.hasInstruction) {
    f.top = (in.band - in.titleBottom - f.height) / 2 + in.titleBottom;
    return f;
  }
  const int lh = in.labelHeight;
  f.top = (in.bandWithInstruction - in.titleBottom - f.height + lh) / 2 + in.titleBottom;
  if (f.width > in.labelWidth) {
    f.labelWidth = f.width;
    f.labelLeft = f.left;
  } else {
    f.labelWidth = in.labelWidth;
    f.labelLeft = f.left - (in.labelWidth - f.width) / 2;
  }
  if (f.top > in.titleBottom + lh + 60) {
    f.labelTop = f.top - lh - 30;
  } else {
    // No room between the title and the frame: the instruction goes just
    // under the title and the frame under the instruction.
    f.labelTop = in.titleBottom + 30;
    f.top = f.labelTop + lh + 30;
  }
  return f;
}

int ListRoom(int limit, int titleBottom, bool hasInstruction, int labelHeight) {
  return limit - titleBottom - (hasInstruction ? labelHeight + 180 : 0);
}

}  // namespace lx::player
