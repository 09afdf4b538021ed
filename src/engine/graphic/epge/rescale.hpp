// What the effects that rebuild the frame from a scaled copy share: whether a size from the
// settings can be an image at all, and the scaling by the chosen algorithm.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace epge {

// Whether both sides, before truncation, give 1 .. Image::max_side pixels. Sizes from the file
// far beyond the limits, and NaN, do not: they would allocate gigabytes or warn every frame.
bool is_image_size(double w, double h);

// Nearest neighbour, or bilinear.
Image rescaled(cr<Image> src, int w, int h, bool bilinear);

} // namespace epge
