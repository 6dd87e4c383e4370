#include "player/rules/viewer_geometry.h"

#include <algorithm>

namespace lx::viewer {
namespace {

using U = UnscrolledHeight;

constexpr std::array<int, 4> kWithPicture{4290, 4680, 4590, 4380};
constexpr std::array<int, 4> kWithoutPicture{4760, 4710, 4590, 4890};
constexpr std::array<int, 4> kTwoLineUnscrolled{4410, 4275, 3900, 4380};
constexpr std::array<int, 3> kButtons{3000, 5040, 7080};

const ViewerConstants kReading[3] = {
    {11280, {2880, 4920, 6960}, 7440, {U::RowsPlus, 60, {}}, kWithPicture, kWithoutPicture, 480, 9855, 10680,
     240, 60, 120},
    {11400, kButtons, 7560, {U::Fixed, 0, kTwoLineUnscrolled}, {4470, 4335, 3960, 4380}, {5220, 5130, 5850, 5475},
     720, 9855, 10680, 240, 0, 480},
    {11400, {2880, 5040, 7080}, 7560, {U::PagePlus, 120, {}}, kWithPicture, kWithoutPicture, 480, 9855, 10680,
     240, 60, 60},
};

const ViewerConstants kReview[3] = {
    {11400, kButtons, 7560, {U::PagePlus, 180, {}}, kWithPicture, kWithoutPicture, 450, 10650, 10740, 120, 0,
     60},
    {11400, kButtons, 7560, {U::Fixed, 0, kTwoLineUnscrolled}, {4200, 3960, 4410, 4020}, {5580, 5500, 5280, 5010},
     450, 10650, 10740, 120, 0, 480},
    {11400, kButtons, 7560, {U::PagePlus, 180, {}}, kWithPicture, kWithoutPicture, 450, 10650, 10740, 120, 0,
     60},
};

// n / d for n >= 0, d > 0, with halves rounded to even.
int roundedQuotient(int n, int d) {
  const int q = n / d;
  const int twice = 2 * (n % d);
  if (twice > d || (twice == d && q % 2 != 0)) return q + 1;
  return q;
}

int unscrolledHeight(const UnscrolledHeight& u, const FrameInput& in) {
  switch (u.kind) {
    case U::RowsPlus: return in.unscaledRows + u.extra;
    case U::PagePlus: return in.pageHeight + u.extra;
    case U::Fixed: break;
  }
  return u.fixed[SizeIndex(in.textSize)];
}

}  // namespace

const ViewerConstants& ConstantsOf(bool review, int layout) {
  const int i = std::clamp(layout, 1, 3) - 1;
  return review ? kReview[i] : kReading[i];
}

int SizeIndex(int textSize) {
  if (textSize <= 12) return 0;
  if (textSize <= 14) return 1;
  if (textSize <= 16) return 2;
  return 3;
}

FrameFit FitSentenceFrame(const ViewerConstants& c, const FrameInput& in) {
  const int size = SizeIndex(in.textSize);
  FrameFit f{};
  f.scrollBar = false;
  if (in.pageHeight > 4530) {
    if (in.picture) {
      f.height = c.scrollingWithPicture[size];
      f.scrollMax = in.pageHeight - f.height + 90;
      f.largeChange = roundedQuotient(std::max(f.scrollMax, 0), 10);
      f.smallChange = f.scrollMax < 150 * 150 ? 15 : roundedQuotient(f.scrollMax, 150);
      f.scrollBar = true;
    } else if (in.pageHeight <= 4800) {
      f.height = 4800;
    } else {
      f.height = c.scrollingWithoutPicture[size];
      f.scrollMax = in.pageHeight - f.height + 90;
      f.largeChange = roundedQuotient(std::max(f.scrollMax, 0), 5);
      f.smallChange = roundedQuotient(std::max(f.scrollMax, 0), 50);
      f.scrollBar = true;
    }
    // A page that fits the frame after all needs no bar; a bar's steps are
    // never 0.
    if (f.scrollBar && f.scrollMax <= 0) f = FrameFit{f.height, 0, 0, 0, 0, 0, false};
    f.smallChange = std::max(f.smallChange, f.scrollBar ? 1 : 0);
    f.largeChange = std::max(f.largeChange, f.scrollBar ? 1 : 0);
  } else {
    f.height = unscrolledHeight(c.unscrolled, in);
  }

  f.top = in.picture ? (4785 - f.height) / 2 + 2415 : (7010 - f.height) / 2 + c.base;
  f.width = std::min(in.width, 11130);
  if (f.scrollBar) {
    f.width = std::min(f.width, c.scrollCap);
    f.left = (c.centre - f.width) / 2;
    f.scrollLeft = f.left + f.width + c.gap;
  } else {
    f.left = (c.backgroundWidth - f.width) / 2 - c.shift;
  }
  f.pageWidth = f.width - 90;
  f.pageLeft = f.pageWidth > 9720 ? 60 : 120;
  return f;
}

ScrollStep ScrollForward(int rowTop, int rowHeight, int frameHeight, int pageTop, int value, int max,
                         bool atLast) {
  if (rowTop < frameHeight - rowHeight || rowTop + rowHeight + pageTop <= frameHeight) return {std::nullopt, value};
  const int next = max > value + rowHeight && !atLast ? value + rowHeight : max;
  return {-(rowTop + rowHeight - frameHeight), next};
}

ScrollStep ScrollBack(int rowTop, int rowHeight, int tolerance, int pageTop, int value, bool atFirst) {
  if (-rowTop - rowHeight + tolerance < pageTop) return {std::nullopt, value};
  const int next = value - rowHeight > 0 && !atFirst ? value - rowHeight : 0;
  return {pageTop + rowHeight, next};
}

}  // namespace lx::viewer
