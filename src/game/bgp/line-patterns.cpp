/*
 * Draws line patterns computed from the frame number alone, with no state kept between calls. The
 * two random-line patterns take their end points from walk. The rotated bundles are drawn into a
 * separate sprite, whose mask cast_shadows widens before the sprite is laid over the red
 * background.
 */
#include "game/bgp/line-patterns.hpp"

#include <cmath>

#include "engine/graphic/util/threads.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {

namespace {

// frame * by + k * step in 32-bit arithmetic that wraps, then the remainder with the sign of
// the sum.
real walk(int frame, int by, int k, std::uint32_t step, int side) {
  // Unsigned arithmetic makes the wrap well defined. With frame 0, k = 1, step 1'421'515 and side
  // 512 the result is 203. side must not be zero.
  const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame) * by +
                                             static_cast<std::uint32_t>(k) * step);
  return static_cast<real>(sum % side);
}

} // namespace

void bgp_random_lines_1(Image& dst, int frame) {
  dst.fill(Pal8::red_end);
  const auto h = static_cast<real>(dst.h);
  // Both ends move one pixel a frame, so a line keeps its slant until one end wraps.
  for (int k = 0; k < 200; ++k)
    draw_line(dst, {walk(frame, 1, k, 1'421'515, dst.w), 0},
              {walk(frame, 1, k, 2'346'632, dst.w), h}, Pal8::white);
}

void bgp_random_lines_2(Image& dst, int frame) {
  dst.fill(Pal8::red_end);
  const auto w = static_cast<real>(dst.w), h = static_cast<real>(dst.h);
  for (int k = 0; k < 4; ++k) {
    // Here the ends move at different speeds, 1 and 2 or 3 and 4 pixels a frame, so the slants
    // keep changing.
    draw_line(dst, {walk(frame, 1, k, 5'519'204, dst.w), 0},
              {walk(frame, 2, k, 1'492'945, dst.w), h}, Pal8::white);
    draw_line(dst, {0, walk(frame, 3, k, 21'441'335, dst.h)},
              {w, walk(frame, 4, k, 412'499, dst.h)}, Pal8::white);
  }
}

void cast_shadows(Image& mask) {
  constexpr int shadow = 7;
  const int w = mask.w, h = mask.h;
#pragma omp parallel for schedule(static) if (mask.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y) {
    Pal8* row = mask.row(y);
    int left = 0; // shadow pixels still to come after the last opaque one
    for (int x = 0; x < w; ++x) {
      // Pixels made opaque below are already behind the scan and cast no shadow of their own. With
      // lines at 10 and 12, pixel 11 is filled, 12 restarts the count and 13 to 19 follow.
      if (row[x] == Sprite::opaque)
        left = shadow;
      else if (left > 0) {
        row[x] = Sprite::opaque;
        --left;
      }
    }
  }
}

// Five bundles of 14 parallel lines 3 pixels apart, each turning about its own centre, in
// bundle order; each line casts a black shadow 7 pixels to its right.
void bgp_rotated_lines(Image& dst, int frame) {
  const int g = frame / 2;
  dst.fill(red(std::fmod(static_cast<real>(g) * 0.003f, 0.75f) + 0.25f));
  Sprite lines(dst.w, dst.h);
  lines.image.fill(0);
  const auto w = static_cast<std::uint32_t>(dst.w), h = static_cast<std::uint32_t>(dst.h);
  const auto ug = static_cast<std::uint32_t>(g);
  for (std::uint32_t k = 0; k < 5; ++k) {
    const real degrees =
        std::fmod(static_cast<real>(static_cast<std::int32_t>(ug + k * 35'325'326)), 360.f);
    const double theta = degrees * 0.017453292519943295;
    const double sin = std::sin(theta), cos = std::cos(theta);
    // Unsigned remainders keep the centre inside the image.
    const double cx = (ug + k * 516'262) % w, cy = (ug + k * 15'125'126) % h;
    const Pal8 colour =
        grey(std::fmod(static_cast<real>(g) * 0.2f + static_cast<real>(k) * 1.65f, 0.5f) + 0.5f);
    for (int o = -20; o < 20; o += 3) {
      // The direction is (sin, -cos) and o shifts along its normal (cos, sin); at angle 0 the
      // lines are vertical.
      const Vec a(static_cast<real>(cx + 700 * sin + o * cos),
                  static_cast<real>(cy - 700 * cos + o * sin));
      const Vec b(static_cast<real>(cx - 700 * sin + o * cos),
                  static_cast<real>(cy + 700 * cos + o * sin));
      draw_line(lines.image, a, b, colour);
      draw_line(lines.mask, a, b, Sprite::opaque);
    }
  }
  // Runs after all bundles, so shadows fill only pixels without a line, where the image is still
  // 0.
  cast_shadows(lines.mask);
  insert_fast(dst, lines);
}

RYX_BGP_FUNCTION(bgp_random_lines_1);
RYX_BGP_FUNCTION(bgp_random_lines_2);
RYX_BGP_FUNCTION(bgp_rotated_lines);

} // namespace bgp
