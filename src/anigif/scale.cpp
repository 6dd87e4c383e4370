/*
 * Works out scale factors and drawn size from the control's and the canvas's sizes, with no state
 * kept.
 */
#include "anigif/scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace lx::anigif {

// 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast, as converting an out-of-range
// double to int is undefined.
int RoundEven(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode sends halves to even
  return int(std::clamp(r, double(INT_MIN), double(INT_MAX)));
}

Scale CalcScale(int stretch, int width, int height, int canvasWidth, int canvasHeight) {
  Scale s;
  // Avoids dividing by zero; the scales stay 1.
  if (canvasWidth <= 0 || canvasHeight <= 0) {
    s.width = width;
    s.height = height;
    return s;
  }
  const float rx = float(width) / float(canvasWidth), ry = float(height) / float(canvasHeight);
  switch (stretch) {
    case 0:
      s.width = std::min(width, canvasWidth);
      s.height = std::min(height, canvasHeight);
      return s;
    case 2:
      s.x = rx;
      s.y = ry;
      s.width = width;
      s.height = height;
      return s;
    case 4:
      s.width = canvasWidth;
      s.height = canvasHeight;
      return s;
    case 1:
    case 3:
    default:
      // A 300x200 control and a 100x100 canvas give 2 in mode 1 but 1 in mode 3. Unknown modes act
      // as 1.
      s.x = s.y = (stretch == 3 && rx > 1 && ry > 1) ? 1.0f : std::min(rx, ry);
      s.width = RoundEven(double(canvasWidth) * s.x);
      s.height = RoundEven(double(canvasHeight) * s.y);
      return s;
  }
}

}  // namespace lx::anigif
