// The text-delete key of the text fields: a press erases one character, and holding it erases
// one more every 6th tick from the 120th on (half a second at 240 ticks per second).
#pragma once

#include "engine/input/text-input.hpp"

class Text_delete_key {
public:
  static constexpr unsigned repeat_from = 120;
  static constexpr unsigned repeat_every = 6;

  // Once per tick, after the key states of the tick are in.
  void update(Text_input& input);

  unsigned hold_ticks() const { return _hold_ticks; }

private:
  unsigned _hold_ticks = 0; // ticks in a row the key has been down; 0 while it is up
};
