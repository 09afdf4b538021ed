// A task that switches fullscreen on or off in the first update step, once the window exists.
#pragma once

#include "engine/task/task.hpp"
#include "engine/window/hooks.hpp"

class Task_fullscreen : public Task {
public:
  explicit Task_fullscreen(bool fullscreen) : _fullscreen(fullscreen) {}

  void update(Delta_time) override {
    ryx::set_fullscreen(_fullscreen);
    active = false;
  }

private:
  bool _fullscreen;
};
