// A copy of the key bindings for those who show or save them without reaching the key mapper.
#pragma once

#include "engine/input/keycode.hpp"
#include "util/types.hpp"

// Every scancode a key can have: set 1 (1 to 88), its 0xE0 keys from 0x100, and 512 plus the X11
// key code (at most 255) for the keys that set 1 lacks.
inline constexpr int min_scancode = 1;
inline constexpr int max_scancode = 512 + 255;

struct Key_info {
  ryx::keycode key = ryx::keycode::none;
  utf32 name;
  int scancode = 0;
};
using Keys_info = std::vector<Key_info>;

namespace ryx {
inline Keys_info keys_info; // rebuilt after every change of bindings
}

// The entry of the key, or null.
const Key_info* find_key_info(ryx::keycode key);

// The name shown for the key, or "error" when it has no entry.
utf32 key_name(ryx::keycode key);

// The scancode bound to the key, or -1.
int get_scancode(ryx::keycode key);
