#include "engine/graphic/util/rotation.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/region.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/log.hpp"
#include "util/math/angle.hpp"

namespace {

// dst(x, y) = src(source(x, y)) over a destination of the given size.
Image remap(cr<Image> src, int w, int h, auto source) {
  Image dst(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Veci from = source(x, y);
      dst(x, y) = src(from.x, from.y);
    }
  return dst;
}

// The rectangle of the pixels whose mask is not 255; empty when there are none.
Recti opaque_bounds(cr<Image> mask) {
  int left = mask.w, top = mask.h, right = -1, bottom = -1;
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x)
      if (mask(x, y) != Sprite::transparent) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {left, top, right - left + 1, bottom - top + 1};
}

// Calls copy(destination index, source index) for every pixel of `dst` that a pixel of `src`
// reaches when turned by `degree`. The terms that depend on the column or on the row alone are
// worked out once; each pixel adds them in the order of the full expression.
void for_turned_pixels(cr<Image> src, cr<Image> dst, Vec src_centre, Vec dst_centre, real degree,
                       auto copy) {
  const double theta = deg_to_rad(degree);
  const auto c = static_cast<real>(std::cos(-theta)), s = static_cast<real>(std::sin(-theta));
  const int w = dst.w, h = dst.h;
  thread_local std::vector<real> column_terms, row_terms; // c·dx, s·dx per column; s·dy, c·dy
  column_terms.resize(std::size_t{2} * w);
  row_terms.resize(std::size_t{2} * h);
  for (int x = 0; x < w; ++x) {
    const real dx = static_cast<real>(x) - dst_centre.x;
    column_terms[2 * x] = c * dx;
    column_terms[2 * x + 1] = s * dx;
  }
  for (int y = 0; y < h; ++y) {
    const real dy = static_cast<real>(y) - dst_centre.y;
    row_terms[2 * y] = s * dy;
    row_terms[2 * y + 1] = c * dy;
  }
  const real* columns = column_terms.data();
  const real* rows = row_terms.data();
  const auto src_w = static_cast<real>(src.w), src_h = static_cast<real>(src.h);
  const int stride = src.w;
#pragma omp parallel for collapse(2) schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // floor(v) lies in [0, n) exactly when v does, and is then v truncated.
      const real sx = columns[2 * x] - rows[2 * y] + src_centre.x;
      const real sy = columns[2 * x + 1] + rows[2 * y + 1] + src_centre.y;
      if (sx >= 0 && sx < src_w && sy >= 0 && sy < src_h)
        copy(y * w + x, static_cast<int>(sy) * stride + static_cast<int>(sx));
    }
}

} // namespace

Image rotate_90(cr<Image> src, uint steps) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: rotate_90 src is empty";
    return {};
  }
  switch (steps & 3) {
    case 1: return remap(src, src.h, src.w, [&](int x, int y) { return Veci(y, src.h - 1 - x); });
    case 2: return rotate_180(src);
    case 3: return remap(src, src.h, src.w, [&](int x, int y) { return Veci(src.w - 1 - y, x); });
    default: return src;
  }
}

Sprite rotate_90(cr<Sprite> src, uint steps) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: rotate_90 src is empty";
    return {};
  }
  return {rotate_90(src.image, steps), rotate_90(src.mask, steps)};
}

Image rotate_180(cr<Image> src) {
  Image dst(src);
  std::ranges::reverse(dst);
  return dst;
}

void rotate_pixels(cr<Image> src, Image& dst, Vec src_centre, Vec dst_centre, real degree) {
  if (degree == 0) {
    insert_fast(dst, src, dst_centre - src_centre);
    return;
  }
  const Pal8* in = src.data();
  Pal8* out = dst.data();
  for_turned_pixels(src, dst, src_centre, dst_centre, degree,
                    [=](int to, int from) { out[to] = in[from]; });
}

void rotate(cr<Sprite> src, Sprite& dst, Vec src_centre, Vec dst_centre, real degree) {
  if (src.empty() || dst.empty()) {
    ryx::log_warning() << "WARNING: rotate_90 src or dst is empty";
    return;
  }
  const bool same_sizes = src.image.w == src.mask.w && src.image.h == src.mask.h &&
                          dst.image.w == dst.mask.w && dst.image.h == dst.mask.h;
  if (degree == 0 || !same_sizes) {
    rotate_pixels(src.image, dst.image, src_centre, dst_centre, degree);
    rotate_pixels(src.mask, dst.mask, src_centre, dst_centre, degree);
    return;
  }
  // Image and mask share every source position: one walk moves both.
  const Pal8 *image_in = src.image.data(), *mask_in = src.mask.data();
  Pal8 *image_out = dst.image.data(), *mask_out = dst.mask.data();
  for_turned_pixels(src.image, dst.image, src_centre, dst_centre, degree, [=](int to, int from) {
    image_out[to] = image_in[from];
    mask_out[to] = mask_in[from];
  });
}

Sprite crop_by_mask(cr<Sprite> src, Vec& offset) {
  if (src.empty())
    return {};
  src.check_mask();
  const Recti bounds = opaque_bounds(src.mask);
  if (bounds.w <= 0)
    return Sprite(1, 1);
  offset += Vec(bounds.x, bounds.y);
  Sprite dst(bounds.w, bounds.h);
  copy_region_body(dst.image, src.image, bounds);
  copy_region_body(dst.mask, src.mask, bounds);
  return dst;
}

Sprite rotate_sprite(cr<Sprite> src, real degree, Vec& offset, Vec centre, Color_get_pattern cgp,
                     Color_compute ccf) {
  if (degree == 0)
    return crop_by_mask(src, offset);
  const Sprite big = pixel_upscale_x3(src);
  offset *= 3;

  const auto side =
      static_cast<int>(std::ceil(static_cast<real>(std::max(big.image.w, big.image.h) * 1.3)));
  Sprite turned(Image(side, side, 0), Image(side, side, Sprite::transparent));
  rotate(big, turned, center_point(big) + centre, center_point(turned), degree);

  const Vec corner = offset - Vec(Veci(side, side) - Veci(big.image.w, big.image.h)) * 0.5f;
  const Vec pivot = centre - Vec(side, side) * 0.5f;
  const auto theta = static_cast<real>(deg_to_rad(degree));
  const double c = std::cos(static_cast<double>(theta)), s = std::sin(static_cast<double>(theta));
  const Vec d = corner - pivot;
  offset = Vec(pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y) / 3;

  return crop_by_mask(pixel_downscale_x3(turned, cgp, ccf), offset);
}
