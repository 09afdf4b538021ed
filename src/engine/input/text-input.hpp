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
};

namespace ryx {
inline Text_input text_input;
}
