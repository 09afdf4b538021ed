// Spiral galaxies: a bright core (with or without a bar), logarithmic arms with dust lanes, red
// knots of young stars and single stars scattered over the disc. Everything fades out before the
// picture's edge.
#pragma once

#include "devkit/light-picture.hpp"

struct Galaxy {
  float radius; // of the visible disc, in pixels
  int arms = 2;
  float pitch = 0.3f;  // of the arms, in radians
  float tilt = 1;      // the disc's short axis over its long one
  float angle = 0;     // of the long axis, in radians
  float core = 0.12f;  // size of the bulge as a part of the radius
  float bar = 0;       // length of a central bar as a part of the radius, 0 for none
  float bar_angle = 0; // of the bar within the disc, from the long axis, in radians
  float exposure = 1;  // overall brightness
  // Below this brightness the sky is transparent, except for a scatter of faint stars;
  // 0 leaves it opaque black.
  float clear_below = 0;
  std::uint32_t seed = 1;
};

// Paints the galaxy in the middle of the sky.
void paint_galaxy(Light_picture& sky, cr<Galaxy> galaxy);
