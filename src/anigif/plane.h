#pragma once
// A rectangle of pixels inside a larger buffer: the row addressing of the
// frame strip and of the composed picture, and the order in which a
// mirrored picture is read.
#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace lx::anigif {

template <class T>
struct Plane {
  T* data = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride = 0;  // elements from one row to the next

  T* row(int y) const { return data + std::ptrdiff_t(y) * stride; }
  T& at(int x, int y) const { return row(y)[x]; }
  // The part at (x, y) of w x h; the caller keeps it inside.
  Plane sub(int x, int y, int w, int h) const { return {row(y) + x, w, h, stride}; }
  bool empty() const { return data == nullptr || width <= 0 || height <= 0; }
  // Pixel (x, y) as shown with mirror `style`: bit 0 left to right, bit 1 top to bottom.
  T& shown(int x, int y, int style) const {
    return at((style & 1) ? width - 1 - x : x, (style & 2) ? height - 1 - y : y);
  }

  operator Plane<const T>() const
    requires(!std::is_const_v<T>)
  {
    return {data, width, height, stride};
  }

  void fill(std::remove_const_t<T> value) const {
    for (int y = 0; y < height; ++y) std::fill(row(y), row(y) + width, value);
  }
  // Copies `from` (of the same size) into this plane.
  void copyFrom(Plane<const std::remove_const_t<T>> from) const {
    for (int y = 0; y < height; ++y) std::copy(from.row(y), from.row(y) + width, row(y));
  }
};

}  // namespace lx::anigif
