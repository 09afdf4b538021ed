/*
 * Ties the ship to the global entity manager, camera and sound manager, each of which may be
 * absent. A tick runs the collidable's update first, then the abilities, and places the sound
 * listener last, so the sound follows the position the tick ended with. Drawing sandwiches the
 * ship between two passes over the same abilities.
 */
#include "game/entity/player/player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/camera.hpp"

using enum Entity_flag;

namespace {

void shake_fully() {
  if (ryx::camera)
    ryx::camera->shake = Camera::max_shake;
}

} // namespace

Player::Player() {
  type_hash = type_hash_of<Player>();
  status.set(is_player);
  status.set(layer_up);
  status.set(ignore_bound);
  if (ryx::entity_mgr)
    ryx::entity_mgr->set_player(this);
}

Player::~Player() {
  // Another player may have taken the slot since, and its registration must survive this one's
  // destruction.
  if (ryx::entity_mgr && ryx::entity_mgr->player() == this)
    ryx::entity_mgr->set_player(nullptr);
}

void Player::draw(Image& dst, Vec offset) const {
  for (const auto& [id, ability] : abilities)
    ability->draw_bg(dst, offset);
  Collidable::draw(dst, offset);
  for (const auto& [id, ability] : abilities)
    ability->draw_fg(dst, offset);
}

void Player::update(Delta_time dt) {
  Collidable::update(dt);
  // Dropped before the loop, so an ability already at level 0 gets no further update.
  std::erase_if(abilities, [](const auto& entry) { return entry.second->level == 0; });
  for (const auto& [id, ability] : abilities)
    ability->update(dt);
  if (status.get(collided)) // only a player that has just died keeps it
    shake_fully();
  if (ryx::sound_mgr) {
    const auto m = static_cast<real>(std::max(graphic::width, graphic::height));
    // Scaled by the longer canvas side, which spans 6 units: with a side of 600, x = 300 gives 3.
    ryx::sound_mgr->set_listener_pos({phys.pos.x * 6 / m, phys.pos.y * 6 / m, -0.1f});
  }
}

void Player::process_kill() {
  Entity::process_kill();
  clear();
  shake_fully();
}

void Player::spend_energy(std::int64_t amount) {
  // Computed in float and truncated: 10 energy less 3 at a cost factor of 0.5 is 8.5, stored as 8.
  // Whole numbers above 2^24 may already be rounded by the conversion.
  const float left = static_cast<float>(energy) - static_cast<float>(amount) * energy_cost;
  energy = static_cast<std::int64_t>(std::max(std::trunc(left), 0.f));
}

real Player::energy_ratio() const {
  return energy_max > 0 ? static_cast<real>(energy) / static_cast<real>(energy_max) : 0;
}
