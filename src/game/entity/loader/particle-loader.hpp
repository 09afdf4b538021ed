// Particles: plain entities that follow their master's motion, may die with their animation or
// after a lifetime, and slow down by their own friction.
#pragma once

#include "game/entity/anim-info.hpp"
#include "game/entity/entity-loader.hpp"

class Particle_loader final : public Entity_loader {
public:
  explicit Particle_loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Anim_info _anim;
  bool _rand_deg = false;
  bool _kill_by_end_anim = false;
  bool _kill_by_end_frame = false;
  real _lifetime = 0; // seconds; 0 or less: no timeout
  real _force = 0;    // friction per 1/60 s
};
