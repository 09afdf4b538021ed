// Between the key codes that X11 reports and the PC set-1 scancodes that the game's key tables,
// default bindings and saved bindings use (30 is "A", 328 the up arrow).
#pragma once

namespace port {

// Codes without a set-1 counterpart map to 512 and above, so every key stays bindable and the
// mapping can be undone. A negative code stays as it is.
int set1_from_x11(int x11_code);
int x11_from_set1(int scancode);

} // namespace port
