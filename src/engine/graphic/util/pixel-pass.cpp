#include "engine/graphic/util/pixel-pass.hpp"

#include <fmt/core.h>

#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "util/error.hpp"

namespace {

using graphic::small_image_pixels;

using Pixel_map = std::array<std::uint8_t, 256>;

Pixel_map map_of(auto map) {
  Pixel_map table;
  for (int p = 0; p < 256; ++p)
    table[p] = map(Pal8(p));
  return table;
}

// out[i] = map[in[i]] over `size` pixels, split over the threads when `parallel`.
void map_pixels(const std::uint8_t* map, const Pal8* in, Pal8* out, int size, bool parallel) {
  graphic::for_static_blocks(
      size, parallel, [&](int first, int count) { map_run(map, in + first, out + first, count); });
}

void map_pixels(Image& img, const std::uint8_t* map) {
  map_pixels(map, img.data(), img.data(), img.size, img.size >= small_image_pixels);
}

} // namespace

void to_red(Image& img) {
  map_pixels(img, map_of([](Pal8 p) { return Pal8::from_real(p.to_real(), true); }).data());
}

void red_to_grey_body(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  static const Pixel_map grey = map_of([](Pal8 p) {
    if (p.is_red())
      return Pal8::from_real(p.to_real() * 0.2989f);
    return p == Pal8::white ? Pal8(Pal8::grey_end) : p;
  });
  map_pixels(grey.data(), src.data(), dst.data(), src.size, src.size >= small_image_pixels);
}

void darken(Image& img, int amount) {
  map_pixels(img, table_sub_safe.data() + std::clamp(amount, 0, 255) * 256);
}

void apply_invert(Image& img) { map_pixels(img, table_inv_safe.data()); }

void apply_contrast(Image& img, real k) {
  const Pixel_map contrast =
      map_of([k](Pal8 p) { return Pal8::from_real((p.to_real() - 0.5f) * k + 0.5f, p.is_red()); });
  map_pixels(contrast.data(), img.data(), img.data(), img.size, img.size > small_image_pixels);
}

void blend_table_body(Image& dst, cr<Image> src, cr<Color_table> table) {
  if (dst.w != src.w || dst.h != src.h)
    throw ryx::Error(
        fmt::format("blend_table_body: images of {}x{} and {}x{}", dst.w, dst.h, src.w, src.h));
  const Pal8* in = src.data();
  Pal8* out = dst.data();
  graphic::for_static_blocks(dst.size, dst.size > small_image_pixels, [&](int first, int count) {
    blend_run(table.data(), in + first, out + first, count);
  });
}
