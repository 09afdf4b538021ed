// Whether two convex polygons overlap: a GJK search on their Minkowski difference.
#pragma once

#include <span>

#include "util/math/vec.hpp"

// Neither list may be empty. Polygons that only touch may go either way. The search gives up,
// as no overlap, after `max_rounds` rounds (degenerate input can make it cycle).
bool convex_overlap(std::span<const Vec> a, std::span<const Vec> b, int max_rounds = 64);
