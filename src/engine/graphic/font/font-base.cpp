#include "engine/graphic/font/font-base.hpp"

#include <algorithm>
#include <climits>

int Font_base::text_height(cr<utf32> text) const {
  // Wide enough for any metrics; the result is clamped to what an int holds.
  const double height = double(std::ranges::count(text, U'\n') + 1) * space_h * h;
  return int(std::clamp<double>(height, INT_MIN, INT_MAX));
}
