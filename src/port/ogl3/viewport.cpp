#include "port/ogl3/viewport.hpp"

#include <algorithm>

namespace port {
namespace {

// The products are taken in single precision and truncated, which the sizes people know rely on
// (a 210 x 100 canvas fitted to 100 pixels of height is 209 wide).
int scaled(float ratio, int side) { return static_cast<int>(ratio * static_cast<float>(side)); }

Viewport one_to_one(float aspect, int cw, int ch, int a, int b) {
  const bool fits = a >= cw && b >= ch;
  const int area_w = fits ? a : cw;
  const int area_h = fits ? b : ch;
  const int h = fits ? b - b % ch : ch;
  const int w = scaled(aspect, h);
  return {w,
          h,
          std::max(0, area_w / 2 - w / 2),
          std::max(0, area_h / 2 - h / 2),
          area_w / 2 + w / 2,
          area_h / 2 + h / 2};
}

} // namespace

std::optional<Viewport> compute_viewport(Resize_mode mode, int cw, int ch, int a, int b) {
  if (a <= 0 || b <= 0)
    return {};
  const float aspect = static_cast<float>(cw) / static_cast<float>(ch);
  switch (mode) {
    case Resize_mode::X_ONLY: {
      const int h = scaled(static_cast<float>(ch) / static_cast<float>(cw), a);
      return Viewport{a, h, 0, std::max(0, b / 2 - h / 2), a & ~1, b / 2 + h / 2};
    }
    case Resize_mode::Y_ONLY: {
      const int w = scaled(aspect, b);
      return Viewport{w, b, std::max(0, a / 2 - w / 2), 0, a / 2 + w / 2, b & ~1};
    }
    case Resize_mode::FULL: return Viewport{a, b, 0, 0, a, b};
    default: return one_to_one(aspect, cw, ch, a, b);
  }
}

} // namespace port
