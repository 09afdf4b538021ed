// Passes that change every pixel of an image on its own: ramp conversions and colour-table passes.
// They split the pixels over threads, except on small images.
#pragma once

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/image.hpp"

// Every pixel to the red ramp at its brightness.
void to_red(Image& img);

// `dst` becomes `src` with red pixels turned grey (at 0.2989 of their brightness) and white 222.
void red_to_grey_body(Image& dst, cr<Image> src);

// The map of red_to_grey_body from each index.
cr<std::array<std::uint8_t, 256>> grey_of_red();

// Darkens every pixel by `amount` (clamped to 0..255) through table_sub_safe.
void darken(Image& img, int amount);

// Every pixel through table_inv_safe.
void apply_invert(Image& img);

// Scales every pixel's distance from mid-brightness by `k`, within its own ramp.
void apply_contrast(Image& img, real k);

// dst[i] = table[src[i], dst[i]] over two images of one size; ryx::Error when the sizes differ.
void blend_table_body(Image& dst, cr<Image> src, cr<Color_table> table = table_max);
