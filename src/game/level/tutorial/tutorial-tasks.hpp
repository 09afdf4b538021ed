// The task kinds of the tutorial: a timed wrapper, the hint builders and the tests that send
// bullets and enemies at the player. Each task reads and writes the tutorial's state.
#pragma once

#include "game/level/tutorial/tutorial-state.hpp"
#include "util/math/timer.hpp"

class Entity;

// The hints: the key names in brackets while the keys are held, spaces in their place when not;
// a key without a binding shows no name.
utf32 motion_keys_hint(); // {}
utf32 shoot_key_hint();   // <>
utf32 focus_key_hint();   // []

// Finished when its function is, or else when its time is up; without a function a pause.
struct Timed_task {
  Level_task fn;
  Timer timer;

  Timed_task(Level_task fn, Seconds duration);
  bool operator()(Delta_time dt);
};

// Finished on the tick in which the last of the four movement keys is first seen held.
struct Task_draw_motion_keys {
  Level_tutorial::Impl* level;
  bool seen_left = false, seen_right = false, seen_up = false, seen_down = false;

  bool operator()(Delta_time dt);
};

// A bullet from a random edge, or straight at the player, every 0.6 s, each a little faster;
// 40 of them (counted with or without a player).
struct Spawner_border_bullet {
  Level_tutorial::Impl* level;
  int count = 40;
  Timer timer;
  real speed = 84;

  explicit Spawner_border_bullet(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);
};

// Rows of bullet pairs from both sides: rising fast from the bottom, then after a pause falling
// slowly from the top; two cycles.
struct Up_speed_test {
  Level_tutorial::Impl* level;
  int cycles = 2;
  real y;
  bool up = true;
  real speed = 0;
  Timer spawn_timer;
  Timer gate{.remaining = 0, .period = 0, .max_count = 1}; // open while it has no period

  explicit Up_speed_test(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);
};

// What the enemy spawners share: they spawn while their time lasts, then wait until none of
// their enemies is live and on the screen.
struct Enemy_spawner {
  Level_tutorial::Impl* level;
  Timer spawn_timer;
  Timer duration;
  bool over = false;
  std::vector<std::uint16_t> uids;

  virtual ~Enemy_spawner() = default;

protected:
  Enemy_spawner(Level_tutorial::Impl* level, Seconds spawn_period, Seconds spawn_time);
  // spawn() once per firing of the spawn timer, before the time is over.
  bool step(Delta_time dt);
  virtual void spawn() = 0;
  // Keeps the uid, and the enemy leaves the screen for good.
  void watch(Entity* enemy);
};

// For 4 s an enemy every 0.5 s that zigzags down without shooting.
struct Spawner_enemy_noshoot : Enemy_spawner {
  explicit Spawner_enemy_noshoot(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);

private:
  void spawn() override;
};

// For 8 s a pair of falling enemies every 0.8 s that shoot now and then.
struct Spawner_enemy_shoot : Enemy_spawner {
  explicit Spawner_enemy_shoot(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);

private:
  void spawn() override;
};

// Eight rows of fast enemies, then a pause of 3 s; three cycles. The hint goes with the first
// pause.
struct Energy_test {
  Level_tutorial::Impl* level;
  Timer wave_timer;
  int rows = 8;
  bool pause = false;
  Timer pause_timer;
  int cycles = 3;

  explicit Energy_test(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);
};

// A rain of bullets whose gaps shrink on every call; after 18.5 s rain from the left too, and
// 18.5 s later the end. The hint goes once the gap is at its narrowest.
struct Focus_test {
  Level_tutorial::Impl* level;
  Timer phase1;
  Timer phase2;
  Timer wave_timer;
  real gap_x = 110;
  real gap_y = 110;
  bool second_phase = false;
  bool done = false;

  explicit Focus_test(Level_tutorial::Impl* level);
  bool operator()(Delta_time dt);
};

// An entity update callback: down at 39.96 px/s, swinging left and right.
struct Zigzag_motion {
  real t = 0;

  void operator()(Entity& entity, Delta_time dt);
};
