// Coordinates so far out that no image reaches them. Drawing code skips or clamps them before it
// turns them into whole pixels, so its 64-bit pixel arithmetic cannot overflow.
#pragma once

#include <algorithm>
#include <cmath>

#include "util/math/vec.hpp"

namespace graphic {

inline constexpr double far_limit = 0x1p30;

// NaN counts as far.
inline bool is_far(double v) { return !(std::abs(v) <= far_limit); }
inline bool is_far(Vec v) { return is_far(v.x) || is_far(v.y); }

// A finite coordinate as a whole pixel, clamped to the far limit.
inline std::int64_t to_pixel(double v) {
  return static_cast<std::int64_t>(std::clamp(v, -far_limit, far_limit));
}

} // namespace graphic
