/*
 * Adds blinking and a timeout to the plain entity's drawing and update.
 */
#include "game/entity/particle.hpp"

#include "engine/graphic/quality.hpp"
#include "engine/timing.hpp"

using enum Entity_flag;

Particle::Particle() { type_hash = type_hash_of<Particle>(); }

void Particle::draw(Image& dst, Vec offset) const {
  if (graphic::render_lag && graphic::blink_particles && uid % 2 != graphic::frame_count % 2)
    return;
  Entity::draw(dst, offset);
}

void Particle::update(Delta_time dt) {
  Entity::update(dt);
  // Expiry is acted on one update late: 0.02 s at steps of 0.016 dies on the third.
  if (lifetime > 0) {
    lifetime -= dt;
  } else if (status.get(kill_by_timeout)) {
    mark_killed();
  }
}
