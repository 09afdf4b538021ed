/*
 * Searches for a triangle of support points of a - b that encloses the origin, which means the
 * polygons share a point. Each round adds the farthest point along d, then keeps the edge facing
 * the origin and aims d from it.
 */
#include "util/math/convex-overlap.hpp"

#include <numeric>

namespace {

Vec mean(std::span<const Vec> points) {
  const Vec sum = std::accumulate(points.begin(), points.end(), Vec{});
  return sum / static_cast<real>(points.size());
}

} // namespace

bool convex_overlap(std::span<const Vec> a, std::span<const Vec> b, int max_rounds) {
  const auto support = [&](Vec d) { return minkowski_support(a, b, d); };
  Vec d = mean(a) - mean(b);
  if (d == Vec{})
    d = {1, 0};
  Vec simplex[3];
  int size = 0;
  simplex[size++] = support(d);
  if (dot(simplex[0], d) <= 0)
    return false;
  d = -simplex[0];
  for (int round = 0; round < max_rounds; ++round) {
    const Vec s = support(d);
    simplex[size++] = s;
    // Nothing in a - b lies beyond the origin along d, so a line separates the polygons.
    if (dot(s, d) <= 0)
      return false;
    const Vec newest = s, to_origin = -s;
    if (size == 2) {
      const Vec ab = simplex[0] - newest;
      d = to_origin * dot(ab, ab) - ab * dot(ab, to_origin);
      // The origin is on the line through both points; either perpendicular will do.
      if (d == Vec{})
        d = {ab.y, -ab.x};
      continue;
    }
    const Vec ab = simplex[1] - newest, ac = simplex[0] - newest;
    // Perpendicular to ac, pointing away from b.
    const Vec ac_perp = ac * dot(ab, ac) - ab * dot(ac, ac);
    if (dot(ac_perp, to_origin) >= 0) {
      simplex[1] = newest; // [c, a]
      size = 2;
      d = ac_perp;
      continue;
    }
    const Vec ab_perp = ab * dot(ab, ac) - ac * dot(ab, ab);
    // The origin is inside both edges at the newest point, and the third was passed on the way
    // here.
    if (dot(ab_perp, to_origin) < 0)
      return true;
    simplex[0] = simplex[1]; // [b, a]
    simplex[1] = newest;
    size = 2;
    d = ab_perp;
  }
  return false;
}
