// Pixel-art magnification by three (Scale3x) and the reduction by three that undoes it, with a
// choice of which pixels take part and how they become one.
#pragma once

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
