#include "engine/graphic/animation/hitbox.hpp"

#include <algorithm>

#include "util/math/angle.hpp"

namespace {

Vec turn(Vec v, double cos_a, double sin_a) {
  return {v.x * cos_a - v.y * sin_a, v.x * sin_a + v.y * cos_a};
}

// The centre of the corners' box and the distance to the farthest corner; (0, 0) and 0 without
// corners. The box starts at (-1, -1), not at minus infinity; measuring the radius from its
// centre still puts every corner inside the circle.
void update_bounding_circle(Hitbox& hitbox) {
  Vec max{-1, -1}, min{99'999, 99'999};
  bool has_corners = false;
  for (cr<Polygon> polygon : hitbox.polygons)
    for (Vec point : polygon.points) {
      const Vec corner = polygon.offset + point;
      max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
      min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
      has_corners = true;
    }
  hitbox.center = has_corners ? min + (max - min) * 0.5f : Vec{};
  hitbox.radius = 0;
  for (cr<Polygon> polygon : hitbox.polygons)
    for (Vec point : polygon.points)
      hitbox.radius = std::max(hitbox.radius, length(polygon.offset + point - hitbox.center));
}

} // namespace

bool Hitbox::is_empty_shape() const {
  return std::ranges::all_of(polygons, [](cr<Polygon> polygon) {
    return polygon.offset == Vec{} &&
           std::ranges::all_of(polygon.points, [](Vec p) { return p == Vec{}; });
  });
}

Hitbox turned(cr<Hitbox> source, real degree) {
  const auto radians = static_cast<real>(deg_to_rad(degree));
  const double cos_a = std::cos(static_cast<double>(radians));
  const double sin_a = std::sin(static_cast<double>(radians));
  Hitbox result = source;
  for (Polygon& polygon : result.polygons) {
    polygon.offset = turn(polygon.offset, cos_a, sin_a);
    for (Vec& point : polygon.points)
      point = turn(point, cos_a, sin_a);
  }
  update_bounding_circle(result);
  return result;
}
