/*
 * Reads the entry once and sets up a new Particle from it at each call: the master's motion first,
 * then the animation, then the flags and values that decide friction, lifetime and angle.
 */
#include "game/entity/loader/particle-loader.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/entity-json.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/particle.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;

Particle_loader::Particle_loader(cr<json> node) {
  if (node.contains("animation"))
    _anim.load(node.at("animation"));
  _rand_deg = node.value("rand_deg", false);
  _kill_by_end_anim = node.value("kill_by_end_anim", false);
  _kill_by_end_frame = node.value("kill_by_end_frame", false);
  _lifetime = number_or<real>(node, "lifetime", 0);
  _force = number_or<real>(node, "force", 0);
}

Entity* Particle_loader::operator()(Entity* master, Vec pos, Entity*) {
  Particle& particle = *ryx::entity_mgr->new_entity<Particle>();
  particle.init_from_master(master, pos);
  _anim.accept(particle);
  particle.status.set(kill_by_end_anim, _kill_by_end_anim);
  particle.status.set(kill_by_end_frame, _kill_by_end_frame);
  // A force of 0.5 becomes 30 pixels per second²; zero or a negative force gives no friction.
  particle.phys.slowdown = _force > 0 ? 60 * _force : 0;
  if (_lifetime > 0) {
    // Particle::update ends a particle for its age only with this flag, so the lifetime alone
    // would have no effect.
    particle.status.set(kill_by_timeout);
    particle.lifetime = _lifetime;
  }
  if (_rand_deg) {
    particle.status.set(rnd_deg);
    // Set after the animation settings, so they cannot replace the random angle.
    particle.anim.default_deg = ring_deg(rndr(0, 360));
  }
  return &particle;
}
