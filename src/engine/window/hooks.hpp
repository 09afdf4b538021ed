// How the rest of the program reaches the window. The host installs these while it starts;
// code that can run before that tests a hook before calling it.
#pragma once

#include <functional>

#include "engine/input/keycode.hpp"
#include "engine/window/resize-mode.hpp"
#include "util/types.hpp"

namespace ryx {

inline std::function<void()> soft_exit; // ends the run loop
inline std::function<void()> make_screenshot;

inline std::function<void(keycode)> rebind_key; // binds the next key that is pressed
// Does nothing before the key mapper exists.
inline std::function<void(keycode, int scancode)> bind_key;
inline std::function<void()> reset_keymap; // back to the default bindings

inline std::function<void(double)> set_gamma; // clamped to [0.025, 3]
inline std::function<Seconds()> get_time;     // since the window system started
inline std::function<void(bool)> set_fullscreen;
inline std::function<void(bool)> set_vsync; // only the swap interval; see graphic::set_vsync
inline std::function<void(bool)> set_double_buffering; // re-creates the window
inline std::function<void(Resize_mode)> set_resize_mode;
inline std::function<void(bool show)> set_mouse_cursour_mode;

// Shows the canvas through a palette resource; an empty name is the default palette.
inline std::function<void(cr<Str> name)> init_palette_from_archive;

} // namespace ryx
