/*
 * Keeps velocity as speed and heading, and converts to and from a vector only when the inputs
 * changed. The caches compare keys instead of being told of changes, since speed and deg are
 * public and can be written directly.
 */
#include "game/entity/phys.hpp"

#include <algorithm>

#include "util/math/angle.hpp"

Vec Phys::get_vel() const {
  if (deg != _vel_deg || speed != _vel_speed) {
    const auto radians = static_cast<real>(deg_to_rad(deg));
    _vel = Vec(std::cos(radians), std::sin(radians)) * speed;
    _vel_deg = deg;
    _vel_speed = speed;
  }
  return _vel;
}

Vec Phys::get_dir() const {
  const Vec vel = get_vel();
  if (vel != _dir_key) {
    _dir = normalize_stable(vel.x, vel.y);
    _dir_key = vel;
  }
  return _dir;
}

void Phys::set_speed(real s) {
  if (s >= 0) {
    speed = s;
    return;
  }
  speed = -s;
  deg = ring_deg(deg + 180);
}

void Phys::set_vel(Vec v) {
  // A zero vector has no angle, so it must not reach vec_to_deg; this also keeps it from matching
  // the initial zero _set_key.
  if (v == Vec{}) {
    speed = 0;
    deg = ring_deg(deg);
    return;
  }
  if (v != _set_key) {
    _set_key = v;
    _set_speed = length(v);
    _set_deg = ring_deg(vec_to_deg(v));
  }
  speed = _set_speed;
  deg = _set_deg;
}

void Phys::half_turn(real dt) {
  rot_speed = std::max(rot_speed + rot_accel * dt / 2 - rot_slowdown * dt / 2, 0.f);
}

Vec Phys::half_accel(real dt) {
  const Vec vel = get_vel() + get_dir() * accel * dt / 2;
  set_vel(vel);
  return vel;
}

// The position uses the velocity after the first half acceleration, before friction. Speed 100,
// accel 60, slowdown 20 and a step of 0.1 s, without turning: 103, move 10.3, friction to 102, end
// at 105.
void Phys::update(Delta_time dt) {
  const auto step = static_cast<real>(dt);
  const real turn_sign = rot_reverse ? -1 : 1;
  half_turn(step);
  deg = ring_deg(deg + turn_sign * rot_speed * step);
  const Vec vel = half_accel(step);
  half_turn(step);
  speed = std::max(speed - slowdown * step / 2, 0.f);
  pos += vel * step;
  deg = ring_deg(deg + turn_sign * rot_speed * step);
  half_accel(step);
}
