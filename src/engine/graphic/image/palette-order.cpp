/*
 * Reduces a palette to one colour, a weighted mean over its grey ramp, and compares palettes by a
 * key made from that colour. palette_less builds both keys anew on each call, so every comparison
 * reads 223 entries of each palette. A palette with fewer than 256 colours makes the comparison
 * throw.
 */
#include "engine/graphic/image/palette-order.hpp"

#include <cmath>

#include "util/error.hpp"

namespace {

real srgb_encoded(double linear) {
  return static_cast<real>(linear <= 0.0031308 ? 12.92 * linear
                                               : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

// The grey ramp's colour, leaning to its brighter half.
Rgb_real dominant_color(cr<Palette> palette) {
  // Index 111 opens the bright half, which runs up to 222 because the end of a range is exclusive.
  constexpr uint middle = Pal8::grey_end / 2;
  constexpr real lean = 0.75f;
  const Rgb_real dark = average_color(palette, 0, middle);
  const Rgb_real bright = average_color(palette, middle, Pal8::red_start);
  return {std::lerp(dark.r, bright.r, lean), std::lerp(dark.g, bright.g, lean),
          std::lerp(dark.b, bright.b, lean)};
}

std::pair<int, real> sort_key(cr<Palette> palette) {
  const Rgb_real color = dominant_color(palette);
  const Hsl hsl = rgb_to_hsl(color);
  // Shifted, so the reds on both sides of 0 degrees stay together.
  const auto hue = static_cast<int>(std::fmod(hsl.hue + 30, 360.f));
  const auto luminance =
      static_cast<real>(0.296952 * color.r + 0.586612 * color.g + 0.114436 * color.b);
  const bool is_grey = hsl.saturation <= 0.25f;
  // The hue is in whole degrees, so luminance decides within a degree: hues of 350.2 and 350.9
  // both become 20.
  return {hue, is_grey ? luminance * 10 : luminance};
}

} // namespace

Rgb_real average_color(cr<Palette> palette, uint start, uint end) {
  check_palette_size(palette);
  // An empty range would divide by zero below.
  if (start >= end)
    throw ryx::Error("color start >= end");
  Rgb_real sum;
  for (uint i = start; i < end; ++i) {
    const auto [r, g, b] = palette.at(i);
    sum = {sum.r + r / 255.f, sum.g + g / 255.f, sum.b + b / 255.f};
  }
  const auto count = static_cast<real>(end - start);
  return {sum.r / count, sum.g / count, sum.b / count};
}

Hsl rgb_to_hsl(Rgb_real color) {
  const real r = srgb_encoded(color.r), g = srgb_encoded(color.g), b = srgb_encoded(color.b);
  const auto [min, max] = std::minmax({r, g, b});
  const real lightness = (max + min) * 0.5f * 100;
  // Greys have no hue, and the divisions below need a spread above zero.
  if (max == min)
    return {0, 0, lightness};

  const real spread = max - min;
  const real saturation = spread / (lightness <= 50 ? max + min : 2 - max - min) * 100;
  // Adding 6 when green is below blue keeps the hue from going negative: encoded (1, 0, 0.5) gives
  // 5.5 sectors, 330 degrees.
  const real sector = max == r   ? (g - b) / spread + (g < b ? 6 : 0)
                      : max == g ? 2 + (b - r) / spread
                                 : 4 + (r - g) / spread;
  return {sector * 60, saturation, lightness};
}

bool palette_less(cr<Palette> a, cr<Palette> b) { return sort_key(a) < sort_key(b); }
