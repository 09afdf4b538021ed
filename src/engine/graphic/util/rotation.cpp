#include "engine/graphic/util/rotation.hpp"

#include <immintrin.h>

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/region.hpp"
#include "engine/graphic/util/simd.hpp"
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

// Where the pixels of a picture turned by `degree` come from. The terms that depend on the
// column or on the row alone are worked out once; each pixel adds them in the order of the full
// expression.
class Turn {
public:
  Turn(cr<Image> src, int w, int h, Vec src_centre, Vec dst_centre, real degree)
      : _c_dx(w),
        _s_dx(w),
        _s_dy(h),
        _c_dy(h),
        _centre(src_centre),
        _src_w(static_cast<real>(src.w)),
        _src_h(static_cast<real>(src.h)),
        _stride(src.w) {
    const double theta = deg_to_rad(degree);
    const auto c = static_cast<real>(std::cos(-theta)), s = static_cast<real>(std::sin(-theta));
    for (int x = 0; x < w; ++x) {
      const real dx = static_cast<real>(x) - dst_centre.x;
      _c_dx[x] = c * dx;
      _s_dx[x] = s * dx;
    }
    for (int y = 0; y < h; ++y) {
      const real dy = static_cast<real>(y) - dst_centre.y;
      _s_dy[y] = s * dy;
      _c_dy[y] = c * dy;
    }
  }

  // The index in the source of the pixel that lands on (x, y); -1 when none does.
  int source_of(int x, int y) const {
    // floor(v) lies in [0, n) exactly when v does, and is then v truncated.
    const real sx = _c_dx[x] - _s_dy[y] + _centre.x;
    const real sy = _s_dx[x] + _c_dy[y] + _centre.y;
    if (sx >= 0 && sx < _src_w && sy >= 0 && sy < _src_h)
      return static_cast<int>(sy) * _stride + static_cast<int>(sx);
    return -1;
  }

  // source_of for the columns [first, first + count) of row y.
  void sources_of_row(int* sources, int y, int first, int count) const;

private:
  int sources_of_row_avx2(int* sources, int y, int first, int count) const;

  std::vector<real> _c_dx, _s_dx, _s_dy, _c_dy; // c·dx and s·dx per column, s·dy and c·dy per row
  Vec _centre;
  real _src_w, _src_h;
  int _stride;
};

void Turn::sources_of_row(int* sources, int y, int first, int count) const {
  int k = 0;
  if (graphic::avx2_loops)
    k = sources_of_row_avx2(sources, y, first, count);
  for (; k < count; ++k)
    sources[k] = source_of(first + k, y);
}

// Those of the first count - count % 8 columns; gives how many.
RYX_AVX2 int Turn::sources_of_row_avx2(int* sources, int y, int first, int count) const {
  const __m256 row_x = _mm256_set1_ps(_s_dy[y]), row_y = _mm256_set1_ps(_c_dy[y]);
  const __m256 centre_x = _mm256_set1_ps(_centre.x), centre_y = _mm256_set1_ps(_centre.y);
  const __m256 zero = _mm256_setzero_ps();
  const __m256 w = _mm256_set1_ps(_src_w), h = _mm256_set1_ps(_src_h);
  const __m256i stride = _mm256_set1_epi32(_stride);
  int k = 0;
  for (; k + 8 <= count; k += 8) {
    // The sums of source_of, in its order.
    const __m256 sx =
        _mm256_add_ps(_mm256_sub_ps(_mm256_loadu_ps(&_c_dx[first + k]), row_x), centre_x);
    const __m256 sy =
        _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(&_s_dx[first + k]), row_y), centre_y);
    const __m256 inside = _mm256_and_ps(
        _mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, w, _CMP_LT_OQ)),
        _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, h, _CMP_LT_OQ)));
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(sy), stride),
                                           _mm256_cvttps_epi32(sx));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(sources + k),
        _mm256_blendv_epi8(_mm256_set1_epi32(-1), index, _mm256_castps_si256(inside)));
  }
  return k;
}

// Calls copy(destination index, source index) for every pixel of `dst` that a pixel of `src`
// reaches when turned by `degree`.
void for_turned_pixels(cr<Image> src, cr<Image> dst, Vec src_centre, Vec dst_centre, real degree,
                       auto copy) {
  const Turn turn(src, dst.w, dst.h, src_centre, dst_centre, degree);
  const int w = dst.w, h = dst.h;
#pragma omp parallel for collapse(2) schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (const int from = turn.source_of(x, y); from >= 0)
        copy(y * w + x, from);
}

// crop_by_mask with the parts cut by copy(dst, src, bounds).
Sprite crop_by_mask(cr<Sprite> src, Vec& offset, auto copy) {
  if (src.empty())
    return {};
  src.check_mask();
  const Recti bounds = opaque_bounds(src.mask);
  if (bounds.w <= 0)
    return Sprite(1, 1);
  offset += Vec(bounds.x, bounds.y);
  Sprite dst(bounds.w, bounds.h);
  copy(dst.image, src.image, bounds);
  copy(dst.mask, src.mask, bounds);
  return dst;
}

// Steps 4 and 7 of rotate_sprite in one, the reduced rows shared among the threads of the
// calling region, which do not wait for each other at the end: `big` turned onto a square of 0 in a
// transparent mask and reduced by three, without making the square. For each reduced row the three
// rows of the square around it are turned, from column -1 (mirrored to 1) on; the reduction reads
// its sets from them.
void reduce_turned(Sprite& reduced, cr<Sprite> big, const Turn& turn, std::span<const Veci> points,
                   Pixel_reduction reduce) {
  const int n = reduced.image.w, row_w = 3 * n + 1;
  const Pal8 *image = big.image.data(), *mask = big.mask.data();
  thread_local std::vector<int> sources;
  thread_local std::vector<Pal8> image_rows, mask_rows; // rows 3i - 1, 3i, 3i + 1
  sources.resize(row_w);
  image_rows.resize(std::size_t{3} * row_w);
  mask_rows.resize(std::size_t{3} * row_w);
#pragma omp for schedule(static) nowait
  for (int i = 0; i < n; ++i) {
    for (int r = 0; r < 3; ++r) {
      const int y = std::abs(3 * i - 1 + r); // row -1 mirrors to 1, column -1 to 1
      sources[0] = turn.source_of(1, y);
      turn.sources_of_row(&sources[1], y, 0, row_w - 1);
      Pal8 *image_row = &image_rows[r * row_w], *mask_row = &mask_rows[r * row_w];
      for (int k = 0; k < row_w; ++k) {
        const int from = sources[k];
        // Both read, then one chosen: the edges of the turned sprite mispredict less so.
        const Pal8 image_pixel = image[std::max(from, 0)], mask_pixel = mask[std::max(from, 0)];
        image_row[k] = from >= 0 ? image_pixel : Pal8(0);
        mask_row[k] = from >= 0 ? mask_pixel : Sprite::transparent;
      }
    }
    for (int j = 0; j < n; ++j) {
      Pixel_set image_set, mask_set;
      image_set.count = mask_set.count = static_cast<int>(points.size());
      for (int k = 0; k < image_set.count; ++k) {
        const int at = (points[k].y + 1) * row_w + 3 * j + points[k].x + 1;
        image_set.values[k] = image_rows[at];
        mask_set.values[k] = mask_rows[at];
      }
      reduced.image(j, i) = reduce(image_set);
      reduced.mask(j, i) = reduce(mask_set);
    }
  }
}

// The offset of step 6 of rotate_sprite, from the offset already magnified.
Vec turned_offset(Vec offset, Vec centre, int side, Veci big_size, real degree) {
  const Vec corner = offset - Vec(Veci(side, side) - big_size) * 0.5f;
  const Vec pivot = centre - Vec(side, side) * 0.5f;
  const auto theta = static_cast<real>(deg_to_rad(degree));
  const double c = std::cos(static_cast<double>(theta)), s = std::sin(static_cast<double>(theta));
  const Vec d = corner - pivot;
  return Vec(pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y) / 3;
}

// The reduced pixels that rotate_sprite_directions keeps at a time.
constexpr int reduced_batch_pixels = 1 << 20;

int turned_side(int big_w, int big_h) {
  return static_cast<int>(std::ceil(static_cast<real>(std::max(big_w, big_h) * 1.3)));
}

// rotate_sprite step by step, with each step's warnings for empty parts and sizes beyond the
// limit.
Sprite rotate_sprite_by_steps(cr<Sprite> src, real degree, Vec& offset, Vec centre,
                              Color_get_pattern cgp, Color_compute ccf) {
  const Sprite big = pixel_upscale_x3(src);
  const int side = turned_side(big.image.w, big.image.h);
  Sprite turned(Image(side, side, 0), Image(side, side, Sprite::transparent));
  rotate(big, turned, center_point(big) + centre, center_point(turned), degree);
  offset = turned_offset(offset * 3, centre, side, {big.image.w, big.image.h}, degree);
  return crop_by_mask(pixel_downscale_x3(turned, cgp, ccf), offset);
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
  return crop_by_mask(src, offset, copy_region_body);
}

Sprite rotate_sprite(cr<Sprite> src, real degree, Vec& offset, Vec centre, Color_get_pattern cgp,
                     Color_compute ccf) {
  return std::move(
      rotate_sprite_directions(src, {&degree, 1}, {&offset, 1}, centre, cgp, ccf).front());
}

std::vector<Sprite> rotate_sprite_directions(cr<Sprite> src, std::span<const real> degrees,
                                             std::span<Vec> offsets, Vec centre,
                                             Color_get_pattern cgp, Color_compute ccf) {
  std::vector<Sprite> directions(degrees.size());
  std::vector<std::size_t> turning; // the directions by an angle other than 0
  for (std::size_t d = 0; d < degrees.size(); ++d) {
    if (degrees[d] == 0)
      directions[d] = crop_by_mask(src, offsets[d]);
    else
      turning.push_back(d);
  }
  if (turning.empty())
    return directions;
  const int big_w = src.image.w * 3, big_h = src.image.h * 3;
  const int side = turned_side(big_w, big_h);
  if (src.empty() || src.mask.w != src.image.w || src.mask.h != src.image.h ||
      side > Image::max_side) {
    for (const std::size_t d : turning)
      directions[d] = rotate_sprite_by_steps(src, degrees[d], offsets[d], centre, cgp, ccf);
    return directions;
  }

  // One parallel region: magnify once, then turn and reduce the directions and cut them, as
  // many at a time as fit in the pixels of reduced_batch_pixels.
  const std::span<const Veci> points = pattern_points(cgp);
  const Pixel_reduction reduce = reduction_of(ccf);
  Sprite big(Image(big_w, big_h), Image(big_w, big_h));
  std::vector<Turn> turns;
  turns.reserve(turning.size());
  for (const std::size_t d : turning) {
    offsets[d] = turned_offset(offsets[d] * 3, centre, side, {big_w, big_h}, degrees[d]);
    turns.emplace_back(big.image, side, side, center_point(big) + centre, Vec(side, side) * 0.5f,
                       degrees[d]);
  }
  const int count = static_cast<int>(turning.size()), reduced_side = side / 3;
  const int batch =
      std::clamp(reduced_batch_pixels / std::max(1, reduced_side * reduced_side), 1, count);
  std::vector<Sprite> reduced(batch, Sprite(reduced_side, reduced_side));
#pragma omp parallel num_threads(graphic::pass_threads())
  {
    upscale_x3_shared(big.image, src.image);
    upscale_x3_shared(big.mask, src.mask);
#pragma omp barrier
    for (int first = 0; first < count; first += batch) {
      const int end = std::min(count, first + batch);
      for (int k = first; k < end; ++k)
        reduce_turned(reduced[k - first], big, turns[k], points, reduce);
#pragma omp barrier
#pragma omp for schedule(dynamic)
      for (int k = first; k < end; ++k)
        directions[turning[k]] = crop_by_mask(
            reduced[k - first], offsets[turning[k]],
            [](Image& dst, cr<Image> part, cr<Recti> bounds) { dst = cut(part, bounds); });
    }
  }
  return directions;
}
