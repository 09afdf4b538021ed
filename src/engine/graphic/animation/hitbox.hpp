// The collision shape of an animation and its versions turned to each heading, each with a
// circle around all its corners so that far pairs are rejected cheaply.
#pragma once

#include "engine/graphic/animation/polygon.hpp"

struct Hitbox {
  Vec center;      // of the circle holding every corner
  real radius = 0; // both stay 0 in an animation's source shape
  std::vector<Polygon> polygons;

  // No polygons, or nothing but zero offsets and corners: no shape at all.
  bool is_empty_shape() const;
};

// The source turned by `degree` (clockwise on screen) around the entity, with its circle.
Hitbox turned(cr<Hitbox> source, real degree);
