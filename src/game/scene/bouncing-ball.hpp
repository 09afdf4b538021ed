// The red glass ball of the option scenes: it falls, bounces off the canvas edges with a glass
// sound, and after 1.9 s of rest on the floor flickers out and is thrown again.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"
#include "util/math/timer.hpp"

struct Bouncing_ball {
  static constexpr Seconds rest_period = 1.9;
  static constexpr real throw_speed = 24'000;

  Shared<Sprite> sprite; // null when the picture is missing: the ball then does nothing
  Vec pos;               // top-left corner on the canvas
  Vec old_pos;           // before the last update, where the motion blur starts
  Vec vel;               // pixels per second
  int max_x = 0;         // the largest pos.x
  int max_y = 0;         // the floor
  Timer rest_timer = Timer::of_period(rest_period);

  // Throws from a random place of the canvas and puts the sound listener in the middle of it.
  Bouncing_ball();

  void update(Delta_time dt);
  void draw(Image& frame) const;

  // Whether it lies on the floor slowly enough to count as resting.
  bool resting() const;
};
