/*
 * Enlarges pictures threefold by turning each pixel into a 3x3 block shaped by its neighbours, and
 * shrinks them threefold by reducing a small set of pixels around every third one to a single
 * value. Shrinking looks up a point pattern and a reduction first, then runs `gather` and the
 * reduction for each output pixel. Sprites have image and mask treated alike. Each output pixel
 * depends only on the source, so threads can share the loops.
 */
#include "engine/graphic/util/pixel-scale.hpp"

#include <unordered_map>

#include "engine/graphic/util/threads.hpp"
#include "util/log.hpp"

namespace {

// Scale3x of pixel e with the neighbours a b c / d e f / g h i; rows of the block top to bottom.
std::array<Pal8, 9> scale3x_block(Pal8 a, Pal8 b, Pal8 c, Pal8 d, Pal8 e, Pal8 f, Pal8 g, Pal8 h,
                                  Pal8 i) {
  // Equal neighbours on opposite sides mean no corner to smooth, so the block stays flat.
  if (b == h || d == f)
    return {e, e, e, e, e, e, e, e, e};
  // A corner takes the neighbours' colour when the two sides meeting there agree. With b = d = 1
  // and all the others 0, only the top-left entry becomes 1.
  return {
      d == b ? d : e,
      (d == b && e != c) || (b == f && e != a) ? b : e,
      b == f ? f : e,
      (d == b && e != g) || (d == h && e != a) ? d : e,
      e,
      (b == f && e != i) || (h == f && e != c) ? f : e,
      d == h ? d : e,
      (d == h && e != i) || (h == f && e != g) ? h : e,
      h == f ? f : e,
  };
}

// The neighbours read in clamp mode at the edges, straight from the rows inside.
std::array<Pal8, 9> scale3x_block(cr<Image> src, int x, int y) {
  // True only when all eight neighbours exist; images under three pixels wide or high always take
  // the slower path below.
  if (x > 0 && y > 0 && x < src.w - 1 && y < src.h - 1) {
    const Pal8 *above = src.row(y - 1) + x, *at = src.row(y) + x, *below = src.row(y + 1) + x;
    return scale3x_block(above[-1], above[0], above[1], at[-1], at[0], at[1], below[-1], below[0],
                         below[1]);
  }
  const auto px = [&](int dx, int dy) { return src.get(x + dx, y + dy, Image_get_mode::clamp); };
  return scale3x_block(px(-1, -1), px(0, -1), px(1, -1), px(-1, 0), px(0, 0), px(1, 0), px(-1, 1),
                       px(0, 1), px(1, 1));
}

// The set around (x, y): read straight from the rows inside, mirrored at the edges.
Pixel_set gather(cr<Image> src, int x, int y, std::span<const Veci> points) {
  Pixel_set set;
  set.count = static_cast<int>(points.size());
  if (x > 0 && y > 0 && x < src.w - 1 && y < src.h - 1) {
    const Pal8* at = src.row(y) + x;
    for (int k = 0; k < set.count; ++k)
      set.values[k] = at[points[k].y * src.w + points[k].x];
  } else {
    for (int k = 0; k < set.count; ++k)
      set.values[k] = src.get(x + points[k].x, y + points[k].y, Image_get_mode::mirror);
  }
  return set;
}

// Listed top to bottom, left to right. The order matters: `most_common_of` settles ties in favour
// of the earliest point.
constexpr std::array<Veci, 5> cross_points{{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}};
constexpr std::array<Veci, 9> box_points{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// The first value with the most occurrences among n, without branches to mispredict.
template <int n>
Pal8 most_common_of(const Pal8* values) {
  Pal8 best = values[0];
  int best_count = 0;
  for (int i = 0; i < n; ++i) {
    int count = 0;
    for (int j = 0; j < n; ++j)
      count += values[j] == values[i] ? 1 : 0;
    // Strictly greater, so a later value with an equal count does not win: 5 7 7 5 9 gives 5.
    const bool more = count > best_count;
    best = more ? values[i] : best;
    best_count = more ? count : best_count;
  }
  return best;
}

// The sets of the two patterns hold 5 or 9 values. Most sets of a sprite are one colour.
Pal8 most_common(cr<Pixel_set> set) {
  const Pal8* values = set.values.data();
  if (std::all_of(values + 1, values + set.count, [&](Pal8 v) { return v == values[0]; }))
    return values[0];
  // The count becomes a template argument, which fixes the loop bounds at compile time. Any count
  // other than 5 is read as 9, so a new pattern size needs its own case.
  return set.count == 5 ? most_common_of<5>(values) : most_common_of<9>(values);
}

Pal8 largest(cr<Pixel_set> set) {
  return *std::max_element(set.values.begin(), set.values.begin() + set.count);
}

Pal8 smallest(cr<Pixel_set> set) {
  return *std::min_element(set.values.begin(), set.values.begin() + set.count);
}

// One red value is enough to make the result red, whatever the others are.
Pal8 average(cr<Pixel_set> set) {
  real sum = 0;
  bool red = false;
  for (int i = 0; i < set.count; ++i) {
    sum += set.values[i].to_real();
    red = red || set.values[i].is_red();
  }
  return Pal8::from_real(sum / static_cast<real>(set.count), red);
}

} // namespace

// The spans refer to constant arrays that live as long as the program, so callers may keep them. A
// pattern missing from the map makes `at` throw std::out_of_range.
std::span<const Veci> pattern_points(Color_get_pattern cgp) {
  static const std::unordered_map<Color_get_pattern, std::span<const Veci>> patterns{
      {Color_get_pattern::cross, cross_points}, {Color_get_pattern::box, box_points}};
  return patterns.at(cgp);
}

Pixel_reduction reduction_of(Color_compute ccf) {
  static const std::unordered_map<Color_compute, Pixel_reduction> reductions{
      {Color_compute::most_common, most_common},
      {Color_compute::max, largest},
      {Color_compute::min, smallest},
      {Color_compute::average, average}};
  return reductions.at(ccf);
}

// Splits its loop over the threads of the parallel region it is called from; outside one, the
// caller does all the work. Because of nowait, a thread may return while others are still writing
// `dst`, so the result is complete only once the region ends.
void upscale_x3_shared(Image& dst, cr<Image> src) {
  const int w = src.w, size = src.size;
#pragma omp for schedule(static, 4) nowait
  // Each source pixel writes its own 3x3 block, so no two threads touch the same output pixel.
  // Width 0 means size 0, and the division by `w` is never reached.
  for (int i = 0; i < size; ++i) {
    const int x = i % w, y = i / w;
    const std::array<Pal8, 9> block = scale3x_block(src, x, y);
    for (int row = 0; row < 3; ++row)
      std::copy_n(&block[row * 3], 3, &dst(x * 3, y * 3 + row));
  }
}

Image pixel_upscale_x3(cr<Image> src) {
  if (src.empty())
    return {};
  Image dst(src.w * 3, src.h * 3);
  if (dst.empty())
    return dst;
#pragma omp parallel num_threads(graphic::pass_threads())
  upscale_x3_shared(dst, src);
  return dst;
}

Sprite pixel_upscale_x3(cr<Sprite> src) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: pixel_upscale_x3 empty src";
    return src;
  }
  // Both pictures are allocated before the region starts, so that all its threads fill the same
  // two. A thread done with its share of the image goes straight on to the mask.
  Sprite dst(Image(src.image.w * 3, src.image.h * 3), Image(src.mask.w * 3, src.mask.h * 3));
#pragma omp parallel num_threads(graphic::pass_threads())
  {
    if (!dst.image.empty())
      upscale_x3_shared(dst.image, src.image);
    if (!dst.mask.empty())
      upscale_x3_shared(dst.mask, src.mask);
  }
  return dst;
}

Image pixel_downscale_x3(cr<Image> src, Color_get_pattern cgp, Color_compute ccf) {
  // Looked up before the emptiness test, so an unknown pattern or reduction throws even for an
  // empty source.
  const std::span<const Veci> points = pattern_points(cgp);
  const Pixel_reduction reduce = reduction_of(ccf);
  if (src.empty())
    return {};
  // Integer division drops leftover columns and rows: a width of 10 gives 3, sampled around
  // columns 0, 3 and 6.
  Image dst(src.w / 3, src.h / 3);
  const int w = dst.w, size = dst.size;
#pragma omp parallel for schedule(static, 32) num_threads(graphic::pass_threads())
  for (int i = 0; i < size; ++i) {
    const int x = i % w, y = i / w;
    dst[i] = reduce(gather(src, x * 3, y * 3, points));
  }
  return dst;
}

Sprite pixel_downscale_x3(cr<Sprite> src, Color_get_pattern cgp, Color_compute ccf) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: pixel_downscale_x3 empty src";
    return src;
  }
  return {pixel_downscale_x3(src.image, cgp, ccf), pixel_downscale_x3(src.mask, cgp, ccf)};
}
