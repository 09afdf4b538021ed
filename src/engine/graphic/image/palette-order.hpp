// The order in which palettes are offered: by hue, then by luminance.
#pragma once

#include "engine/graphic/image/palette.hpp"

struct Rgb_real {
  real r = 0, g = 0, b = 0; // in [0, 1]
};

struct Hsl {
  real hue = 0;        // degrees
  real saturation = 0; // percent
  real lightness = 0;  // percent
};

// The mean of the entries [start, end). Throws ryx::Error on a short palette or a bad range.
Rgb_real average_color(cr<Palette> palette, uint start, uint end);

// Takes linear light and encodes it as sRGB first.
Hsl rgb_to_hsl(Rgb_real color);

bool palette_less(cr<Palette> a, cr<Palette> b);
