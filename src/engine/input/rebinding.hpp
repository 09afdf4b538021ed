// Interactive rebinding: the input menu asks for it through ryx::rebind_key, and the next key
// press binds that game key instead of doing anything else.
#pragma once

#include "engine/input/keycode.hpp"

namespace ryx {
inline bool rebind_pending = false;
inline keycode rebind_keycode = keycode::none;
} // namespace ryx
