/*
 * Adds up shake requests on the shared camera and turns its state into the offset of the drawn
 * world.
 */
#include "game/util/camera.hpp"

#include <algorithm>

#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "util/math/random.hpp"

void add_camera_shake(double amount) {
  if (ryx::camera)
    ryx::camera->shake = std::clamp(ryx::camera->shake + amount, 0.0, Camera::max_shake);
}

Vec get_camera_offset() {
  const Entity* player = ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr;
  Vec base;
  if (!ryx::fixed_camera && ryx::camera && player)
    base = ryx::camera->pos - player->phys.pos;
  const double shake = ryx::camera ? ryx::camera->shake : 0;
  // Half the maximum, 0.185, gives 4.5 pixels; without a camera the scale is 0 and the random
  // direction has no effect.
  const double scale = shake / Camera::max_shake * 9;
  const Vec direction = rand_unit_vec();
  return {static_cast<real>(base.x + direction.x * scale),
          static_cast<real>(base.y + direction.y * scale)};
}
