// The whole-image pass that replaces every pixel by a function of itself, split over threads in
// one contiguous block each, except on small images.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/threads.hpp"

// pixel = transform(pixel) for every pixel.
void transform_pixels(Image& img, auto transform) {
  const int size = img.size;
  Pal8* pixels = img.data();
#pragma omp parallel for schedule(static) if (size >= graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int i = 0; i < size; ++i)
    pixels[i] = transform(pixels[i]);
}
