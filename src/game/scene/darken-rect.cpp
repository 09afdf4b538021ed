/*
 * Blends the covered pixels with colour 0, row by row, after turning the real edges into clamped
 * pixel indices.
 */
#include "game/scene/darken-rect.hpp"

#include <cmath>

#include "engine/graphic/image/blend.hpp"

void darken_rect(Image& dst, cr<Rect> rect, int alpha) {
  if (dst.empty() || rect.w < 1 || rect.h < 1)
    return;
  const auto clip = [](real from, int limit) {
    // Clamping before the cast keeps huge values within int; x = -3.5 with w = 10 covers columns 0
    // to 5.
    return static_cast<int>(std::clamp<real>(std::floor(from), 0, static_cast<real>(limit)));
  };
  const int x0 = clip(rect.x, dst.w), x1 = clip(rect.x + rect.w, dst.w);
  const int y0 = clip(rect.y, dst.h), y1 = clip(rect.y + rect.h, dst.h);
  alpha = std::clamp(alpha, 0, 255);
  for (int y = y0; y < y1; ++y)
    for (Pal8* pixel = dst.row(y) + x0; pixel != dst.row(y) + x1; ++pixel)
      *pixel = blend_alpha(Pal8(0), *pixel, alpha);
}
