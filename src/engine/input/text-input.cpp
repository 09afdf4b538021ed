/*
 * Edits the buffer at a cursor that is a public field, so the methods bring it into 0..size before
 * using it as an index.
 */
#include "engine/input/text-input.hpp"

#include <algorithm>

void Text_input::insert(cr<utf32> text) {
  const int length = static_cast<int>(buffer.size());
  cursor = std::clamp(cursor, 0, length);
  buffer.insert(static_cast<std::size_t>(cursor), text);
  cursor = std::min(cursor + static_cast<int>(text.size()), static_cast<int>(buffer.size()));
}

void Text_input::clear() {
  buffer.clear();
  cursor = 0;
}

void Text_input::erase_back() {
  move_cursor(-1);
  // In an empty buffer the cursor is 0, equal to the size, and nothing is erased.
  if (cursor < static_cast<int>(buffer.size()))
    buffer.erase(static_cast<std::size_t>(cursor), 1);
}

void Text_input::move_cursor(int step) {
  cursor = std::min(std::max(cursor + step, 0), static_cast<int>(buffer.size()));
}
