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
