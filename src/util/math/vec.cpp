/*
 * Normalizes vectors and finds the support points that the overlap search is built on.
 */
#include "util/math/vec.hpp"

namespace {

// The first of the points with the largest product.
Vec farthest_along(std::span<const Vec> points, Vec direction) {
  Vec best = points[0];
  real best_product = dot(best, direction);
  for (std::size_t i = 1; i < points.size(); ++i)
    if (const real product = dot(points[i], direction); product > best_product) {
      best = points[i];
      best_product = product;
    }
  return best;
}

} // namespace

Vec normalize_stable(real x, real y) {
  const Vec v{x, y};
  // Without the test, a zero vector would divide 0 by 0 and give NaN.
  return v == Vec{} ? v : v / length(v);
}

// a - b reaches farthest where a goes farthest along the direction and b farthest against it.
Vec minkowski_support(std::span<const Vec> a, std::span<const Vec> b, Vec direction) {
  return farthest_along(a, direction) - farthest_along(b, -direction);
}
