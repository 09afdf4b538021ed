// An impulse that pushes, pulls or kicks every entity within a radius (explosions, enemies).
// Queued in the entity manager and applied in its next tick.
#pragma once

#include "util/math/vec.hpp"

class Entity;

struct Scatter {
  enum Kind : std::int32_t { push = 0, pull = 1, random_kick = 2 }; // any other value pushes

  Vec centre;
  real range = 0; // pixels
  real power = 0; // velocity change at the centre, pixels per second
  std::int32_t kind = push;
  bool no_shake = false; // a scatter reaching the live player shakes the camera unless set

  // Changes the entity's velocity by power × (1 − distance / range) within the range.
  void apply(Entity& entity) const;
};
