// The motion record of an entity: position, speed along a heading, acceleration, friction and
// turning, integrated in fixed steps. Angles in degrees, 0 = +x, 90 = down the screen.
#pragma once

#include "util/math/vec.hpp"

class Phys {
public:
  Vec pos;
  real speed = 0;           // pixels per second, not negative after set_speed
  real accel = 0;           // along the heading, pixels per second²
  real slowdown = 0;        // friction on the speed, pixels per second²
  real deg = 0;             // heading in [0, 360)
  real rot_speed = 0;       // degrees per second, not negative
  real rot_accel = 0;       // degrees per second²
  real rot_slowdown = 0;    // degrees per second²
  bool rot_reverse = false; // turns the heading downwards

  // (cos deg, sin deg) × speed; cached for the last heading and speed.
  Vec get_vel() const;
  // The unit vector of the velocity, (0, 0) for none; cached for the last velocity.
  Vec get_dir() const;

  // A negative speed turns the heading around.
  void set_speed(real s);
  // A zero velocity keeps the heading.
  void set_vel(Vec v);

  // One step: the heading turns twice and the acceleration acts twice by half a step each,
  // friction once by half a step. A standing entity cannot accelerate.
  void update(Delta_time dt);

private:
  mutable Vec _dir_key{-9999, 9999};
  mutable Vec _dir{-999, 999};
  mutable Vec _vel{-999, 999};
  mutable real _vel_deg = -9999;
  mutable real _vel_speed = -9999;
  // The last non-zero velocity given to set_vel, with the speed and heading it gave.
  Vec _set_key;
  real _set_speed = 0;
  real _set_deg = 0;

  void half_turn(real dt);
  Vec half_accel(real dt); // gives the velocity it set
};
