/*
 * Splits a map pass into one contiguous run per thread; the runs are disjoint, so mapping in place
 * needs no locking.
 */
#include "engine/graphic/util/transform-pixels.hpp"

#include "engine/graphic/util/table-run.hpp"

void map_pixels(const std::uint8_t* map, const Pal8* in, Pal8* out, int size, bool parallel) {
  graphic::for_static_blocks(
      size, parallel, [&](int first, int count) { map_run(map, in + first, out + first, count); });
}

void map_pixels(Image& img, const std::uint8_t* map, int parallel_from) {
  map_pixels(map, img.data(), img.data(), img.size, img.size >= parallel_from);
}
