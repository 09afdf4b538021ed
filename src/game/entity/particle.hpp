// A plain entity that lives for a while: explosion fragments, sparks, blinking stars.
#pragma once

#include "game/entity/entity.hpp"

class Particle : public Entity {
public:
  double lifetime = 0; // seconds left; with kill_by_timeout it dies once none is left

  Particle();

  // Under render lag only on frames of its uid's parity (while particles may blink).
  void draw(Image& dst, Vec offset) const override;
  void update(Delta_time dt) override;
};
