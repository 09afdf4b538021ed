/*
 * Steps copies of both motions, so the caller's objects stay unchanged, and compares only
 * distances from the bullet's start.
 */
#include "game/entity/enemy/predict-intercept.hpp"

#include "engine/timing.hpp"

Vec predict_intercept(cr<Phys> bullet, cr<Phys> target) {
  Phys bullet_copy = bullet, target_copy = target;
  const Vec start = bullet.pos;
  for (int step = 0; step < 1000; ++step) {
    bullet_copy.update(ryx::target_tick_time);
    target_copy.update(ryx::target_tick_time);
    if (length(bullet_copy.pos - start) >= length(target_copy.pos - start))
      return target_copy.pos;
  }
  if (bullet.speed <= 0)
    return target.pos;
  const Vec vel = target.get_vel();
  // Target speed times flight time: 300 away at bullet speed 600 takes 0.5, so a target moving at
  // 120 is led by 60.
  return target.pos + normalize_stable(vel.x, vel.y) * target.speed *
                          (length(target.pos - start) / bullet.speed);
}
