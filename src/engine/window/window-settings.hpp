// How the window is opened and shown. The configuration stores these; the window applies them.
#pragma once

#include "engine/window/resize-mode.hpp"
#include "util/types.hpp"

namespace graphic {

inline bool fullscreen = false;
inline bool start_focused = false; // open visible, focused and on top
inline bool show_mouse_cursour = false;
inline bool double_buffering = true;
inline double gamma = 1.0; // as the window last applied it

inline Resize_mode resize_mode = Resize_mode::ONE_TO_ONE;
// Chosen from the monitor's shape when the window is created.
inline Resize_mode preferred_resize_mode = Resize_mode::ONE_TO_ONE;

} // namespace graphic

namespace ryx {
inline Str window_title; // from the command line; empty lets the window pick one
}
