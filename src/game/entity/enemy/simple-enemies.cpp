/*
 * Turns speeds given per 1/60 s into per-second ones (2 becomes 120) and starts the falling enemy
 * with them.
 */
#include "game/entity/enemy/simple-enemies.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/entity-json.hpp"

Cosmic_waiter::Loader::Loader(cr<json> node)
    : Proto_enemy::Loader(node),
      _start_speed(60 * required_number<real>(node, "start_speed")),
      _accel(60 * required_number<real>(node, "accel")) {}

Entity* Cosmic_waiter::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Cosmic_waiter& waiter = make<Cosmic_waiter>(master, pos);
  // Must follow make, which copies the master's angle and speed into phys.
  waiter.phys.deg = 90;
  waiter.phys.set_speed(_start_speed);
  waiter.anim.speed_scale = 0;
  waiter.phys.accel = _accel;
  return &waiter;
}
