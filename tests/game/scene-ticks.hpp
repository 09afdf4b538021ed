// Driving the scene stack tick by tick with chosen keys down, as the run loop does.
#pragma once

#include <initializer_list>

#include "engine/input/key-states.hpp"
#include "game/util/scene-mgr.hpp"

inline constexpr Delta_time tick_dt = 1.0 / 240;

// One tick with exactly these keys down.
inline void tick_with(std::initializer_list<ryx::keycode> down, Delta_time dt = tick_dt) {
  for (Key_state& key : ryx::key_states)
    key.current = false;
  for (const ryx::keycode key : down)
    ryx::key_state(key).current = true;
  ryx::any_key_event = down.size() > 0;
  ryx::scene_mgr.update(dt);
  for (Key_state& key : ryx::key_states)
    key.previous = key.current;
}

// The key down for one tick, then a tick without it.
inline void press(ryx::keycode key) {
  tick_with({key});
  tick_with({});
}

inline void idle(int ticks) {
  for (int i = 0; i < ticks; ++i)
    tick_with({});
}
