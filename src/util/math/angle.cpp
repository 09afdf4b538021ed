/*
 * Wraps angles and finds vector directions, handling the axes first so that no division by zero
 * occurs.
 */
#include "util/math/angle.hpp"

real ring_deg(real degrees) {
  const real remainder = std::fmod(std::abs(degrees), 360.f);
  // -90 gives 360 - 90 = 270.
  return degrees >= 0 ? remainder : 360 - remainder;
}

real vec_to_deg(Vec v) {
  if (v.y == 0)
    return v.x >= 0 ? 0 : 180;
  if (v.x == 0)
    return v.y > 0 ? 90 : 270;
  const real angle = std::atan(v.y / v.x) * 57.295776f;
  // atan covers only the right half: (-1, 1) gives -45, then 135.
  if (v.x < 0)
    return angle + 180;
  return v.y < 0 ? (angle + 90) + 270 : angle;
}
