// Patterns that smear whatever the canvas holds: each frame a copy of it goes back onto it,
// shifted by a small random or circling offset, blended or pasted. They never clear the canvas.
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

// `copy` becomes the frame, at the frame's size.
void copy_frame(Image& copy, cr<Image> dst) {
  copy.init(dst.w, dst.h);
  copy_pixels(copy, dst);
}

// A shift of -1, 0 or 1 on each axis; a frame without a shift stays as it is.
template <blend_pf blend>
void blend_shifted(Image& dst) {
  const std::uint32_t s = rndu_fast_b(), t = rndu_fast_b();
  const int dx = static_cast<int>(s % 3) - 1, dy = static_cast<int>(t % 3) - 1;
  if (dx == 0 && dy == 0)
    return;
  static Image copy;
  copy_frame(copy, dst);
  insert(dst, copy, Vec(static_cast<real>(dx), static_cast<real>(dy)), blend);
}

void bgp_copy_1(Image& dst, int) { blend_shifted<blend_diff>(dst); }
void bgp_copy_2(Image& dst, int) { blend_shifted<blend_xor>(dst); }

// Pastes the copy at the floored offset.
void paste_shifted(Image& dst, Image& copy, Vec offset) {
  if (offset.x == 0 && offset.y == 0)
    return;
  copy_frame(copy, dst);
  insert_fast(dst, copy, offset);
}

// Along a circle of radius 3, with a jitter of -3..3 on each axis.
void bgp_copy_3(Image& dst, int frame) {
  static Image copy;
  const real a = static_cast<real>(frame) * 0.01f;
  const std::uint32_t s = rndu_fast_b(), t = rndu_fast_b();
  paste_shifted(dst, copy,
                {static_cast<real>(static_cast<int>(s % 7) - 3) + 3 * std::cos(a),
                 static_cast<real>(static_cast<int>(t % 7) - 3) + 3 * std::sin(a)});
}

// Along the circling direction, by a random length under 4.
void bgp_copy_4(Image& dst, int frame) {
  static Image copy;
  const real r = rndr_fast() * 4;
  const real a = static_cast<real>(frame) * 0.01f;
  paste_shifted(dst, copy, {std::cos(a) * r, std::sin(a) * r});
}

RYX_BGP_FUNCTION(bgp_copy_1);
RYX_BGP_FUNCTION(bgp_copy_2);
RYX_BGP_FUNCTION(bgp_copy_3);
RYX_BGP_FUNCTION(bgp_copy_4);

} // namespace
} // namespace bgp
