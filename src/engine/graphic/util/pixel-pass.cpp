#include "engine/graphic/util/pixel-pass.hpp"

#include <fmt/core.h>

#include "engine/graphic/util/threads.hpp"
#include "util/error.hpp"

namespace {

using graphic::small_image_pixels;

void map_pixels(Image& img, auto map) {
  const int size = img.size;
  Pal8* pixels = img.data();
#pragma omp parallel for schedule(static) if (size >= small_image_pixels)
  for (int i = 0; i < size; ++i)
    pixels[i] = map(pixels[i]);
}

} // namespace

void to_red(Image& img) {
  map_pixels(img, [](Pal8 p) { return Pal8::from_real(p.to_real(), true); });
}

void red_to_grey_body(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  const int size = src.size;
  const Pal8* in = src.data();
  Pal8* out = dst.data();
#pragma omp parallel for schedule(static) if (size >= small_image_pixels)
  for (int i = 0; i < size; ++i) {
    const Pal8 p = in[i];
    if (p.is_red())
      out[i] = Pal8::from_real(p.to_real() * 0.2989f);
    else
      out[i] = p == Pal8::white ? Pal8(Pal8::grey_end) : p;
  }
}

void darken(Image& img, int amount) {
  const Pal8 by = std::clamp(amount, 0, 255);
  map_pixels(img, [by](Pal8 p) { return pair_lookup(table_sub_safe, by, p); });
}

void apply_invert(Image& img) {
  map_pixels(img, [](Pal8 p) { return Pal8(table_inv_safe[p]); });
}

void apply_contrast(Image& img, real k) {
  const int size = img.size;
  Pal8* pixels = img.data();
#pragma omp parallel for schedule(static) if (size > small_image_pixels)
  for (int i = 0; i < size; ++i) {
    const Pal8 p = pixels[i];
    pixels[i] = Pal8::from_real((p.to_real() - 0.5f) * k + 0.5f, p.is_red());
  }
}

void blend_table_body(Image& dst, cr<Image> src, cr<Color_table> table) {
  if (dst.w != src.w || dst.h != src.h)
    throw ryx::Error(
        fmt::format("blend_table_body: images of {}x{} and {}x{}", dst.w, dst.h, src.w, src.h));
  const int size = dst.size;
  const Pal8* in = src.data();
  Pal8* out = dst.data();
#pragma omp parallel for schedule(static) if (size > small_image_pixels)
  for (int i = 0; i < size; ++i)
    out[i] = pair_lookup(table, in[i], out[i]);
}
