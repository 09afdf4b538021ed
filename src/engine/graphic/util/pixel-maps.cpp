/*
 * Builds lookup tables that give a pass's result for each of the 256 pixel values.
 */
#include "engine/graphic/util/pixel-maps.hpp"

#include "engine/graphic/image/color-table.hpp"

Pixel_map contrast_map(real k) {
  Pixel_map map;
  for (int i = 0; i < 256; ++i) {
    const Pal8 p = i;
    map[i] = Pal8::from_real((p.to_real() - 0.5f) * k + 0.5f, p.is_red());
  }
  return map;
}

Pixel_map darken_map(int amount) {
  Pixel_map map;
  // Each amount has its own row of 256 entries: amount 2 starts at entry 512.
  const std::uint8_t* row = table_sub_safe.data() + std::clamp(amount, 0, 255) * 256;
  std::copy_n(row, map.size(), map.begin());
  return map;
}

Pixel_map compose(cr<Pixel_map> first, cr<Pixel_map> second) {
  Pixel_map map;
  for (std::size_t i = 0; i < map.size(); ++i)
    map[i] = second[first[i]];
  return map;
}
