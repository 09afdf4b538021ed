/*
 * Checks a size as doubles, before it is cut to ints, and picks the scaling function.
 */
#include "engine/graphic/epge/rescale.hpp"

#include "engine/graphic/util/resize.hpp"

namespace epge {

bool is_image_size(double w, double h) {
  // Exclusive: max_side + 0.5 passes, since it truncates to max_side.
  constexpr double end = Image::max_side + 1;
  return w >= 1 && w < end && h >= 1 && h < end;
}

Image rescaled(cr<Image> src, int w, int h, bool bilinear) {
  const auto uw = static_cast<uint>(w), uh = static_cast<uint>(h);
  return bilinear ? resize_bilinear(src, uw, uh) : resize_neighbor(src, uw, uh);
}

} // namespace epge
