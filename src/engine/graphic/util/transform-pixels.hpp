// The whole-image passes that replace every pixel by a function of itself: through a 256-entry
// map, split over threads in one contiguous block each, except on small images.
#pragma once

#include <array>

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/threads.hpp"

// out[i] = map[in[i]] over `size` pixels (`in` may be `out`), on the calling thread alone unless
// `parallel`.
void map_pixels(const std::uint8_t* map, const Pal8* in, Pal8* out, int size, bool parallel);

// pixel = map[pixel] for every pixel, in parallel from `parallel_from` pixels.
void map_pixels(Image& img, const std::uint8_t* map,
                int parallel_from = graphic::small_image_pixels);

// pixel = transform(pixel) for every pixel. The transform must depend on the pixel alone: it is
// worked out once for each of the 256 values.
void transform_pixels(Image& img, auto transform, int parallel_from = graphic::small_image_pixels) {
  std::array<std::uint8_t, 256> map;
  for (int p = 0; p < 256; ++p)
    map[p] = transform(Pal8(p));
  map_pixels(img, map.data(), parallel_from);
}
