// Signed distances of simple shapes, for generators that paint pictures pixel by pixel.
// Negative inside, positive outside, in pixels.
#pragma once

#include <algorithm>
#include <cmath>

inline float circle(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

// Signed distance to the line through (ax, ay) and (bx, by); negative on its left.
inline float side_of(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  return ((x - ax) * dy - (y - ay) * dx) / std::hypot(dx, dy);
}

// Roughly the signed distance to a triangle given counter-clockwise on the screen.
inline float triangle(float x, float y, float ax, float ay, float bx, float by, float cx,
                      float cy) {
  return std::max({side_of(x, y, ax, ay, bx, by), side_of(x, y, bx, by, cx, cy),
                   side_of(x, y, cx, cy, ax, ay)});
}
