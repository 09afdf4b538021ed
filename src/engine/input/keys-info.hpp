// A copy of the key bindings for those who show or save them without reaching the key mapper.
#pragma once

#include "engine/input/keycode.hpp"
#include "util/types.hpp"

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
