// A task that holds a game key down for exactly one update step, for keys that the key callback
// turns into a game key (Print Screen, Alt+Enter).
#pragma once

#include "engine/input/key-states.hpp"
#include "engine/task/task.hpp"

class Lazy_press : public Task {
public:
  explicit Lazy_press(ryx::keycode key) : _key(key) {}

  // A key past the last keycode throws std::out_of_range.
  void update(Delta_time) override {
    if (!_pressed) {
      ryx::key_state(_key).current = true;
      _pressed = true;
    } else if (active) {
      active = false;
      ryx::key_state(_key).current = false;
    }
  }

  void on_end() override { ryx::key_state(_key).current = false; }

private:
  ryx::keycode _key;
  bool _pressed = false;
};
