// What the tutorial keeps: its task queue, the hint shown, the pattern's offset and time, and
// how many tasks were finished, which survives the restarts.
#pragma once

#include <deque>

#include "game/level/level-task.hpp"
#include "game/level/tutorial/level-tutorial.hpp"
#include "util/math/vec.hpp"

struct Level_tutorial::Impl {
  static constexpr std::size_t task_count = 17;

  Level_tutorial& owner;
  std::deque<Level_task> tasks;
  utf32 text;           // the hint; empty hides it
  Vec view_offset;      // of the pattern
  bool add_vel = false; // the player's velocity moves the pattern, which then looks otherwise
  double time = 0;      // seconds since the (re)start
  int progress = 0;     // tasks finished
  std::vector<Level_task_callback> on_done;

  explicit Impl(Level_tutorial& owner) : owner(owner) {}

  // The 17 tasks (tutorial-tasks.cpp) but the first `progress` of them.
  void init_tasks();
  // One task back (never before the first), then the start over.
  void restart();
  // Empties the hint and the time, clears the entities and makes a new player.
  void start();
};
