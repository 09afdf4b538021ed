// The rotation and the projection that the 3D backgrounds share, and the coarse snap that gives
// one of the terrains its wobbling look.
#pragma once

#include "util/math/vec.hpp"
#include "util/math/vec3.hpp"

namespace bgp {

// About the horizontal axis by b, then about the vertical axis by a (radians).
Vec3 rotate_vec3(const Vec3& p, real a, real b);

// A rotated point on a w x h screen at `scale`: x = (x 2.1 + z 0.15) 0.75 scale (in doubles) + w /
// 2, y = (y - z) scale + h / 2.
Vec project(const Vec3& p, double scale, int w, int h);

// (int(v 1000) with its low four bits cleared) / 1000: negative values snap downward.
real snap_ps1(real v);

} // namespace bgp
