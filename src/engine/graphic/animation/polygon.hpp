// One convex piece of a collision shape: corners relative to an offset from the entity.
#pragma once

#include "util/math/vec.hpp"

struct Polygon {
  Vec offset;
  std::vector<Vec> points; // a corner lies at offset + point
};
