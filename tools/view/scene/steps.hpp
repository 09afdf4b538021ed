// The steps of a scene run, as written on the command line:
//   KEY         the game key down one tick, up one tick (up, enable, escape, f4, ...)
//   N           N ticks without a key
//   hold:KEY:N  the key down N ticks, then up one tick
//   text:ABC    the text typed, when text entry is on, then one tick
#pragma once

#include "engine/input/keycode.hpp"
#include "util/types.hpp"

struct Step {
  ryx::keycode key = ryx::keycode::none;
  int down_ticks = 0; // with the key down
  int idle_ticks = 0; // after them, with no key down
  utf32 text{};       // typed before the ticks
};

// Throws ryx::Error naming a step that cannot be read.
std::vector<Step> parse_steps(cr<Strs> words);
