/*
 * Changes each pixel independently of its neighbours, either by computing a new value or by
 * looking it up in a table. The work can therefore be split anywhere without changing the result.
 */
#include "engine/graphic/util/pixel-pass.hpp"

#include <fmt/core.h>

#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/graphic/util/transform-pixels.hpp"
#include "util/error.hpp"

namespace {

using graphic::small_image_pixels;

} // namespace

void to_red(Image& img) {
  transform_pixels(img, [](Pal8 p) { return Pal8::from_real(p.to_real(), true); });
}

// The map is built on the first call; the language makes that initialisation happen once even when
// threads call together.
cr<std::array<std::uint8_t, 256>> grey_of_red() {
  static const std::array<std::uint8_t, 256> grey = [] {
    std::array<std::uint8_t, 256> map;
    for (int i = 0; i < 256; ++i) {
      const Pal8 p = i;
      map[i] = p.is_red() ? Pal8::from_real(p.to_real() * 0.2989f)
                          : (p == Pal8::white ? Pal8(Pal8::grey_end) : p);
    }
    return map;
  }();
  return grey;
}

void red_to_grey_body(Image& dst, cr<Image> src) {
  if (src.empty())
    return;
  dst.init(src.w, src.h);
  map_pixels(grey_of_red().data(), src.data(), dst.data(), src.size,
             src.size >= small_image_pixels);
}

void darken(Image& img, int amount) {
  // The clamp keeps the offset on one of the rows 0 to 255 of the table.
  map_pixels(img, table_sub_safe.data() + std::clamp(amount, 0, 255) * 256);
}

void apply_invert(Image& img) { map_pixels(img, table_inv_safe.data()); }

// With k = 2 a brightness of 0.75 becomes 0.25 * 2 + 0.5 = 1, while 0.5 stays put.
void apply_contrast(Image& img, real k) {
  transform_pixels(
      img, [k](Pal8 p) { return Pal8::from_real((p.to_real() - 0.5f) * k + 0.5f, p.is_red()); },
      small_image_pixels + 1);
}

void blend_table_body(Image& dst, cr<Image> src, cr<Color_table> table) {
  // The blocks below use one offset for both images, which pairs the right pixels only when the
  // sizes agree.
  if (dst.w != src.w || dst.h != src.h)
    throw ryx::Error(
        fmt::format("blend_table_body: images of {}x{} and {}x{}", dst.w, dst.h, src.w, src.h));
  const Pal8* in = src.data();
  Pal8* out = dst.data();
  graphic::for_static_blocks(dst.size, dst.size > small_image_pixels, [&](int first, int count) {
    blend_run(table.data(), in + first, out + first, count);
  });
}
