#include "util/math/vec.hpp"

#include <algorithm>

namespace {

Vec farthest_along(std::span<const Vec> points, Vec direction) {
  return std::ranges::max(points, {}, [direction](Vec point) { return dot(point, direction); });
}

} // namespace

Vec normalize_stable(real x, real y) {
  const Vec v{x, y};
  return v == Vec{} ? v : v / length(v);
}

Vec minkowski_support(std::span<const Vec> a, std::span<const Vec> b, Vec direction) {
  return farthest_along(a, direction) - farthest_along(b, -direction);
}
