// Pixel-art magnification by three (Scale3x) and the reduction by three that undoes it, with a
// choice of which pixels take part and how they become one.
#pragma once

#include <span>

#include "engine/graphic/sprite/sprite.hpp"

// Which pixels around a sample point feed the reduction.
enum class Color_get_pattern { cross = 0, box = 1 };

// How those pixels become one: the most common (the first of equals), the largest or smallest
// index, or the mean brightness (in the red ramp when any of them is red).
enum class Color_compute { most_common = 0, max = 1, min = 2, average = 3 };

// Three times the size; edges repeat. A sprite with an empty part warns and comes back as a copy.
Image pixel_upscale_x3(cr<Image> src);
Sprite pixel_upscale_x3(cr<Sprite> src);

// A third of the size (rounded down), pixel (j, i) reduced from the pixels around (3j, 3i),
// mirrored at the edges. Values outside the enumerations throw std::out_of_range.
// A sprite with an empty part warns and comes back as a copy.
Image pixel_downscale_x3(cr<Image> src, Color_get_pattern cgp, Color_compute ccf);
Sprite pixel_downscale_x3(cr<Sprite> src, Color_get_pattern cgp, Color_compute ccf);

// The pieces of both, for passes that magnify or reduce pictures that are never made whole.

// Scale3x of `src` into `dst`, three times its size: the source pixels shared out in chunks of 4
// among the threads of the parallel region that calls it (outside one, the calling thread takes
// them all), without waiting for the others at the end.
void upscale_x3_shared(Image& dst, cr<Image> src);

// Pixels around a sample point, in the order of their pattern.
struct Pixel_set {
  std::array<Pal8, 9> values;
  int count = 0;
};

// Where the pixels of a pattern lie from the sample point, and how a set becomes one pixel.
// Values outside the enumerations throw std::out_of_range.
std::span<const Veci> pattern_points(Color_get_pattern cgp);
using Pixel_reduction = Pal8 (*)(cr<Pixel_set> set);
Pixel_reduction reduction_of(Color_compute ccf);
