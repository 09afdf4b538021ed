#include "engine/graphic/font/font-base.hpp"

#include <algorithm>

int Font_base::text_height(cr<utf32> text) const {
  const auto lines = static_cast<int>(std::ranges::count(text, U'\n')) + 1;
  return lines * space_h * h;
}
