// The per-pixel passes as 256-entry maps, so that several passes can run as one map over the
// pixels (map_pixels, map_run).
#pragma once

#include <array>

#include "engine/graphic/image/pal8.hpp"

using Pixel_map = std::array<std::uint8_t, 256>;

// What apply_contrast(img, k) makes of each value.
Pixel_map contrast_map(real k);

// What darken(img, amount) makes of each value.
Pixel_map darken_map(int amount);

// `first`, then `second`.
Pixel_map compose(cr<Pixel_map> first, cr<Pixel_map> second);
