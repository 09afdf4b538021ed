// A point or a direction in space: sound positions and the points of 3D drawings.
#pragma once

#include "util/types.hpp"

struct Vec3 {
  real x{};
  real y{};
  real z{};

  constexpr bool operator==(const Vec3&) const = default;
};
