#pragma once
// How the picture is fitted into the control: the scales and the size the
// control takes for each `Stretch` mode.
namespace lx::anigif {

struct Scale {
  float x = 1, y = 1;      // 1 = unscaled
  int width = 0, height = 0;  // the drawn size
};

// `width` x `height` is the control's size, the canvas the GIF's.
//   0: unscaled, the smaller of control and canvas per side
//   1: one scale, the picture fitted within the control
//   2: each side scaled apart, the control's size
//   3: as 1, but never enlarged
//   4: unscaled, the canvas size
Scale CalcScale(int stretch, int width, int height, int canvasWidth, int canvasHeight);

// Rounds to the nearest integer, halves to the even one.
int RoundEven(double v);

}  // namespace lx::anigif
