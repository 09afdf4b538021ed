// Whether any two of many rectangles share a pixel, for tests that check their fixtures: a sweep
// over x that keeps the rows of the rectangles it is inside, so large sets cost n log n.
#pragma once

#include <span>

#include "util/math/rect.hpp"

using Rect64 = Rect_base<std::int64_t>;

// Rectangles that only touch do not overlap; those without area overlap nothing.
bool any_overlap(std::span<const Rect64> rects);
