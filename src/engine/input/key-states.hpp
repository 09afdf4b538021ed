// Whether each game key is down now and was down at the end of the previous update step.
// The key callbacks write the current states; the run loop copies them into the previous ones.
#pragma once

#include <algorithm>
#include <array>

#include "engine/input/keycode.hpp"

struct Key_state {
  bool current = false;
  bool previous = false;
};

namespace ryx {

inline std::array<Key_state, keycode_count> key_states;
inline bool any_key_event = false; // some key event came, or some key is down

// Bounds-checked: a key past the last keycode throws std::out_of_range.
inline Key_state& key_state(keycode key) { return key_states.at(static_cast<std::size_t>(key)); }

// Whether some game key is down now.
inline bool any_key_down() {
  return std::ranges::any_of(key_states, [](const Key_state& key) { return key.current; });
}

} // namespace ryx

// Down now and not at the end of the previous step. No bounds check.
inline bool is_pressed_once(ryx::keycode key) {
  const Key_state& state = ryx::key_states[static_cast<std::size_t>(key)];
  return state.current && !state.previous;
}
