// Wandering B-spline curves and polylines whose points drift and reflect off the edges, and a
// spline through points that follow the bits of the frame number, labelled with their places.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {

// The next point that drifts over an area of `size` at `speed` pixels a frame per unit of its
// speeds: four values of the chain give its speeds in [-4, 4) and its place at frame 0. Each
// coordinate moves linearly, reflects at 0 and wraps at the far edge.
Vec drifting_point(Chain_lcg& chain, Vec size, int frame, real speed);

// The pattern functions, frame number `frame` (60 a second).
void bgp_spline(Image& dst, int frame);
void bgp_spline_zoom(Image& dst, int frame);
void bgp_bounding_lines(Image& dst, int frame);
void bgp_trajectory(Image& dst, int frame);

} // namespace bgp
