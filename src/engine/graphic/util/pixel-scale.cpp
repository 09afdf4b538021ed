#include "engine/graphic/util/pixel-scale.hpp"

#include <unordered_map>

#include "engine/graphic/util/threads.hpp"
#include "util/log.hpp"

namespace {

// Scale3x of pixel e with the neighbours a b c / d e f / g h i; rows of the block top to bottom.
std::array<Pal8, 9> scale3x_block(cr<Image> src, int x, int y) {
  const auto at = [&](int dx, int dy) { return src.get(x + dx, y + dy, Image_get_mode::clamp); };
  const Pal8 a = at(-1, -1), b = at(0, -1), c = at(1, -1);
  const Pal8 d = at(-1, 0), e = at(0, 0), f = at(1, 0);
  const Pal8 g = at(-1, 1), h = at(0, 1), i = at(1, 1);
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

struct Pixel_set {
  std::array<Pal8, 9> values;
  int count = 0;
};

using Gather = Pixel_set (*)(cr<Image> src, int x, int y);
using Reduce = Pal8 (*)(cr<Pixel_set> set);

Pixel_set gather(cr<Image> src, int x, int y, std::initializer_list<Veci> steps) {
  Pixel_set set;
  for (const Veci step : steps)
    set.values[set.count++] = src.get(x + step.x, y + step.y, Image_get_mode::mirror);
  return set;
}

Pixel_set gather_cross(cr<Image> src, int x, int y) {
  return gather(src, x, y, {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}});
}

Pixel_set gather_box(cr<Image> src, int x, int y) {
  return gather(src, x, y,
                {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}});
}

Pal8 most_common(cr<Pixel_set> set) {
  const auto values = std::span(set.values).first(set.count);
  Pal8 best = values[0];
  std::ptrdiff_t best_count = 0;
  for (const Pal8 v : values)
    if (const auto n = std::ranges::count(values, v); n > best_count) {
      best = v;
      best_count = n;
    }
  return best;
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
