// Deep lines and deep circles: a fixed tangle of lines or circle outlines in layers whose
// brightness pulses out of step, so that the layers seem to move in depth.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

// The layer brightness of phase p: |fmod(p, 2) - 1|, darkest where a triangle wave of the same
// phase is brightest.
real layer_brightness(real phase);

// The pattern functions, frame number `frame` (60 a second).
void bgp_deep_lines(Image& dst, int frame);
void bgp_deep_lines_2(Image& dst, int frame);
void bgp_deep_lines_3(Image& dst, int frame);
void bgp_deep_lines_red(Image& dst, int frame);
void bgp_deep_lines_red_2(Image& dst, int frame);
void bgp_deep_lines_red_3(Image& dst, int frame);
void bgp_deep_circles(Image& dst, int frame);
void bgp_deep_circles_red(Image& dst, int frame);

} // namespace bgp
