/*
 * Turns an impulse into a velocity change for one entity, fading linearly from full power at the
 * centre to nothing at the rim, and passes part of it on to the camera when the live player is
 * hit.
 */
#include "game/entity/scatter.hpp"

#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "game/util/camera.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

Vec random_direction() {
  const auto radians = static_cast<real>(deg_to_rad(rndr(0, 360)));
  return {std::cos(radians), std::sin(radians)};
}

} // namespace

void Scatter::apply(Entity& entity) const {
  const Vec pos = entity.phys.pos;
  const real distance = length(centre - pos);
  if (distance > range)
    return;
  // With range 100, power 80 and distance 25, k is 0.75, so the velocity changes by 60 and the
  // shake request is 0.25.
  const real k = 1 - distance / range;
  Vec direction;
  if (kind == random_kick || k == 0) {
    direction = random_direction();
  } else {
    const Vec away = pos - centre;
    direction = normalize_stable(away.x, away.y);
  }
  const Vec push_by = direction * power * k;
  // The direction points away from the centre, so subtracting it pulls; a random kick is simply
  // added.
  entity.phys.set_vel(kind == pull ? entity.phys.get_vel() - push_by
                                   : entity.phys.get_vel() + push_by);
  const Entity* player = ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr;
  if (!no_shake && &entity == player && entity.status.get(Entity_flag::live))
    add_camera_shake(k / 3);
}
