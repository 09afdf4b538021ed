#include "engine/graphic/util/pixel-scale.hpp"

#include <unordered_map>

#include "engine/graphic/util/threads.hpp"
#include "util/log.hpp"

namespace {

// Scale3x of pixel e with the neighbours a b c / d e f / g h i; rows of the block top to bottom.
std::array<Pal8, 9> scale3x_block(Pal8 a, Pal8 b, Pal8 c, Pal8 d, Pal8 e, Pal8 f, Pal8 g, Pal8 h,
                                  Pal8 i) {
  if (b == h || d == f)
    return {e, e, e, e, e, e, e, e, e};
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
  if (x > 0 && y > 0 && x < src.w - 1 && y < src.h - 1) {
    const Pal8 *above = src.row(y - 1) + x, *at = src.row(y) + x, *below = src.row(y + 1) + x;
    return scale3x_block(above[-1], above[0], above[1], at[-1], at[0], at[1], below[-1], below[0],
                         below[1]);
  }
  const auto px = [&](int dx, int dy) { return src.get(x + dx, y + dy, Image_get_mode::clamp); };
  return scale3x_block(px(-1, -1), px(0, -1), px(1, -1), px(-1, 0), px(0, 0), px(1, 0), px(-1, 1),
                       px(0, 1), px(1, 1));
}

struct Pixel_set {
  std::array<Pal8, 9> values;
  int count = 0;
};

using Gather = Pixel_set (*)(cr<Image> src, int x, int y);
using Reduce = Pal8 (*)(cr<Pixel_set> set);

template <std::size_t n>
Pixel_set gather(cr<Image> src, int x, int y, const std::array<Veci, n>& steps) {
  Pixel_set set;
  set.count = n;
  if (x > 0 && y > 0 && x < src.w - 1 && y < src.h - 1) {
    const Pal8* at = src.row(y) + x;
    for (std::size_t k = 0; k < n; ++k)
      set.values[k] = at[steps[k].y * src.w + steps[k].x];
  } else {
    for (std::size_t k = 0; k < n; ++k)
      set.values[k] = src.get(x + steps[k].x, y + steps[k].y, Image_get_mode::mirror);
  }
  return set;
}

constexpr std::array<Veci, 5> cross_steps{{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}};
constexpr std::array<Veci, 9> box_steps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

Pixel_set gather_cross(cr<Image> src, int x, int y) { return gather(src, x, y, cross_steps); }

Pixel_set gather_box(cr<Image> src, int x, int y) { return gather(src, x, y, box_steps); }

// The first value with the most occurrences among n, without branches to mispredict.
template <int n>
Pal8 most_common_of(const Pal8* values) {
  Pal8 best = values[0];
  int best_count = 0;
  for (int i = 0; i < n; ++i) {
    int count = 0;
    for (int j = 0; j < n; ++j)
      count += values[j] == values[i] ? 1 : 0;
    const bool more = count > best_count;
    best = more ? values[i] : best;
    best_count = more ? count : best_count;
  }
  return best;
}

// The sets of the two patterns hold 5 or 9 values.
Pal8 most_common(cr<Pixel_set> set) {
  return set.count == 5 ? most_common_of<5>(set.values.data())
                        : most_common_of<9>(set.values.data());
}

Pal8 largest(cr<Pixel_set> set) {
  return *std::max_element(set.values.begin(), set.values.begin() + set.count);
}

Pal8 smallest(cr<Pixel_set> set) {
  return *std::min_element(set.values.begin(), set.values.begin() + set.count);
}

Pal8 average(cr<Pixel_set> set) {
  real sum = 0;
  bool red = false;
  for (int i = 0; i < set.count; ++i) {
    sum += set.values[i].to_real();
    red = red || set.values[i].is_red();
  }
  return Pal8::from_real(sum / static_cast<real>(set.count), red);
}

Gather gather_of(Color_get_pattern cgp) {
  static const std::unordered_map<Color_get_pattern, Gather> gathers{
      {Color_get_pattern::cross, gather_cross}, {Color_get_pattern::box, gather_box}};
  return gathers.at(cgp);
}

Reduce reduce_of(Color_compute ccf) {
  static const std::unordered_map<Color_compute, Reduce> reducers{
      {Color_compute::most_common, most_common},
      {Color_compute::max, largest},
      {Color_compute::min, smallest},
      {Color_compute::average, average}};
  return reducers.at(ccf);
}

} // namespace

Image pixel_upscale_x3(cr<Image> src) {
  if (src.empty())
    return {};
  Image dst(src.w * 3, src.h * 3);
  if (dst.empty())
    return dst;
  const int w = src.w, size = src.size;
#pragma omp parallel for schedule(static, 4) num_threads(graphic::pass_threads())
  for (int i = 0; i < size; ++i) {
    const int x = i % w, y = i / w;
    const std::array<Pal8, 9> block = scale3x_block(src, x, y);
    for (int row = 0; row < 3; ++row)
      std::copy_n(&block[row * 3], 3, &dst(x * 3, y * 3 + row));
  }
  return dst;
}

Sprite pixel_upscale_x3(cr<Sprite> src) {
  if (src.empty()) {
    ryx::log_warning() << "WARNING: pixel_upscale_x3 empty src";
    return src;
  }
  return {pixel_upscale_x3(src.image), pixel_upscale_x3(src.mask)};
}

Image pixel_downscale_x3(cr<Image> src, Color_get_pattern cgp, Color_compute ccf) {
  const Gather gather = gather_of(cgp);
  const Reduce reduce = reduce_of(ccf);
  if (src.empty())
    return {};
  Image dst(src.w / 3, src.h / 3);
  const int w = dst.w, size = dst.size;
#pragma omp parallel for schedule(static, 32) num_threads(graphic::pass_threads())
  for (int i = 0; i < size; ++i) {
    const int x = i % w, y = i / w;
    dst[i] = reduce(gather(src, x * 3, y * 3));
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
