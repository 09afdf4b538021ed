// Sheaves of lines whose ends walk along the screen edges, and turning bundles of parallel
// lines with black shadows.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

// The pattern functions, frame number `frame` (60 a second).
void bgp_random_lines_1(Image& dst, int frame);
void bgp_random_lines_2(Image& dst, int frame);
void bgp_rotated_lines(Image& dst, int frame);

// Every opaque pixel of the mask also makes the 7 pixels to its right opaque.
void cast_shadows(Image& mask);

} // namespace bgp
