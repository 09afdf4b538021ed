/*
 * Clips the rectangle against both images once, up front, so the row copies need no bounds checks.
 */
#include "engine/graphic/util/region.hpp"

#include "engine/graphic/util/threads.hpp"

void copy_region_body(Image& dst, cr<Image> src, cr<Recti> region) {
  const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  const int w = std::min({region.x + region.w, src.w, region.x + dst.w}) - x0;
  const int h = std::min({region.y + region.h, src.h, region.y + dst.h}) - y0;
  if (w <= 0 || h <= 0)
    return;
  // With region.x = -2, x0 is 0 and dx is 2: the first two destination columns keep their values.
  const int dx = x0 - region.x, dy = y0 - region.y;
#pragma omp parallel for schedule(static) if (w * h >= graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    std::copy_n(src.row(y0 + y) + x0, w, dst.row(dy + y) + dx);
}
