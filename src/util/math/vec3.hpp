// A point or a direction in space: sound positions and the points of 3D drawings.
#pragma once

#include <cmath>

#include "util/types.hpp"

struct Vec3 {
  real x{};
  real y{};
  real z{};

  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(real k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(real k) const { return {x / k, y / k, z / k}; }
};

constexpr real dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline real length(Vec3 v) { return std::sqrt(dot(v, v)); }
// The zero vector stays zero.
inline Vec3 normalize(Vec3 v) {
  const real l = length(v);
  return l > 0 ? v / l : v;
}
