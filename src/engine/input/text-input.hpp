// The text that the player types into the console or the nickname field.
#pragma once

#include "util/types.hpp"

struct Text_input {
  utf32 buffer;
  int cursor = 0; // where the next character goes
  bool enabled = false;

  // Inserts at the cursor, clamped into the buffer first, and moves the cursor behind the text.
  void insert(cr<utf32> text);
  void clear();
  // Moves the cursor back one place, clamped into the buffer, and erases the character there:
  // the one before the cursor, or the first one when the cursor is at the start.
  void erase_back();
  // Moves the cursor by `step`, clamped into the buffer.
  void move_cursor(int step);
};

namespace ryx {
inline Text_input text_input;
}
