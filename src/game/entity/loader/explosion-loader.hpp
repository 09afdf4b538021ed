// Explosions: no entity of their own, but a push outwards and a burst of fragments flying off in
// random directions, each with the explosion's animation settings and heat haze.
#pragma once

#include <optional>

#include "game/entity/anim-info.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/heat-distort.hpp"

class Explosion_loader final : public Entity_loader {
public:
  // A missing "animation" counts as an empty one.
  explicit Explosion_loader(cr<json> node);
  // Always null. Fragments whose loaders make no entity are skipped.
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Anim_info _anim;
  real _power = 0;           // of the push, per 1/60 s
  real _range = 0;           // of the push, pixels
  real _particles_range = 0; // fragments fly slower than 60 × 6.5 × this
  std::int32_t _particle_count = 0;
  Strs _names; // of the fragments, one picked at random for each
  std::optional<Heat_distort> _heat_distort;
};
