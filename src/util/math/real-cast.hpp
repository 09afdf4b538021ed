// Narrowing a double setting to `real`: a double beyond the range of float has no float value
// (converting it is undefined), so it becomes the largest float of its sign.
#pragma once

#include <algorithm>
#include <limits>

#include "util/types.hpp"

// NaN stays NaN.
constexpr real narrow_to_real(double value) {
  constexpr double most = std::numeric_limits<real>::max();
  return static_cast<real>(value != value ? value : std::clamp(value, -most, most));
}
