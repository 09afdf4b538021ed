// What the space level keeps: its task queue, the background switches and fades, and the four
// layers, each a tilemap with an offset, a speed and a blend.
#pragma once

#include <array>
#include <deque>

#include "game/level/level-task.hpp"
#include "game/level/space/level-space.hpp"
#include "game/level/util/tilemap.hpp"

struct Space_layer {
  Unique<Tilemap> tilemap;
  Vec offset;
  real speed = 0;
  blend_pf blend = nullptr;
};

struct Level_space::Impl {
  static constexpr real fade0_speed = 0.11717f; // per second: about 8.5 s to show layer 0
  static constexpr real fade2_speed = 0.0055f;  // about 182 s for layer 2
  static constexpr real waiter_accel_step = 420;

  std::deque<Level_task> tasks;
  bool clear_bg = true; // fill the frame with 0 before the layers
  std::array<bool, 4> layer_visible{};
  real fade0 = 1; // 1 hides layer 0, 0 shows it whole
  real fade2 = 1;
  std::array<Space_layer, 4> layers;
  real waiter_accel = 0;   // added to the next waiter's acceleration
  bool waiter_aim = false; // the next waiter is moved over the player

  Impl();

  // Appends the 29 tasks of the script (space-script.cpp).
  void init_tasks();
  // What layers 0 and 2 pass to their blend: the weight of the tile pixel.
  static int fade_alpha(real fade);
};
