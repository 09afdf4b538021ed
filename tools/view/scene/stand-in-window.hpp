// What the window gives the game, without a window: hooks that only store their settings, the
// key mapper with the default bindings, silent sound and the message manager.
#pragma once

#include "engine/input/key-mapper.hpp"

class Stand_in_window : Non_copyable {
public:
  static constexpr int refresh_rate = 60;

  Stand_in_window();
  ~Stand_in_window();

  bool exit_requested = false; // by ryx::soft_exit

private:
  Key_mapper _key_mapper;
};

// Shows the canvas through a palette resource, as the window would: a file that cannot be used
// gives the built-in palette and the default name.
void load_palette_for_screenshots(cr<Str> name);
