// What every pattern function needs: the drawing headers, the ramp colours, the small generators
// that patterns start afresh or share, the state they keep and the line that registers a function
// under its own name.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/threads.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/bgp/bgp-wrapper.hpp"
#include "game/bgp/pattern-state.hpp"
#include "util/math/random.hpp"
#include "util/math/xorshift.hpp"

// Registers a pattern function (Image&, int frame) as a Bgp_wrapper under its own name.
// One line at namespace scope of the unit that defines the function:
//   RYX_BGP_FUNCTION(bgp_circles);
#define RYX_BGP_FUNCTION(function) \
  const ::bgp::Registrator<::bgp::Bgp_wrapper<function>> function##_registrator(#function)

namespace bgp {

// grey(v): 0 at v <= 0 (and NaN), int(v * 222) between, 255 at v >= 1.
constexpr Pal8 grey(real v) { return pal8_from_brightness(v, Pal8::black); }
// red(v): 223 at v <= 0 (and NaN), min(223 + int(v * 254), 254) between, 254 at v >= 1.
constexpr Pal8 red(real v) { return pal8_from_brightness(v, Pal8::red_start); }

// The chain of values that several patterns restart on every call:
// next = (state mod 37891) * 123456789 + 313242, wrapping, from 97997.
struct Chain_lcg {
  std::uint32_t state = 97'997;

  constexpr std::uint32_t next() { return state = state % 37'891u * 123'456'789u + 313'242u; }
};

// The same sequence on every call, for patterns that place things alike on every frame.
inline Xorshift128 fixed_sequence() {
  return Xorshift128::from_xyzw(124'246, 641'021, 623'345, 124'521);
}

// A minstd engine (48271, 2^31 - 1) from state 1, never seeded, shared by the patterns that
// draw from it. Main thread only.
std::uint32_t patterns_minstd();

// std::fmod(a, m) for a whole number m >= 1, exactly and without the slow library loop: below
// 2^52 the quotient in doubles cannot round across a whole number, and a - n m is exact.
inline real fmod_exact(real a, real m) {
  if (!(std::abs(a) < 0x1p52f))
    return std::fmod(a, m);
  const auto n = static_cast<std::int64_t>(static_cast<double>(a) / m);
  return static_cast<real>(static_cast<double>(a) - static_cast<double>(n) * m);
}

// Text in the main font (graphic::font) at a pixel position; nothing before the fonts are made.
void draw_text(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional = 0);

// Every pixel of dst becomes pixel(x, y): one loop over the pixel range, split statically over
// the threads (the calling thread alone on small images). `pixel` may read dst only at (x, y).
void fill_pixels(Image& dst, auto pixel) {
  const int w = dst.w, h = dst.h;
#pragma omp parallel for collapse(2) schedule(static) if (dst.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      dst(x, y) = pixel(x, y);
}

// Every row y of dst through fill_row(y, row pointer): the rows split statically over the
// threads (the calling thread alone on small images). For passes whose inner loop vectorises.
void fill_rows(Image& dst, auto fill_row) {
  const int h = dst.h;
#pragma omp parallel for schedule(static) if (dst.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    fill_row(y, dst.row(y));
}

} // namespace bgp

// The other shared pieces live where the rest of the program finds them:
// - Xorshift128::from_xyzw(x, y, z, w): a private generator from the published word order;
// - draw_line and draw_circle with a blend_pf: every traced pixel p becomes bf(colour, p, 0);
// - insert_fast(dst, src): the clipped copy of a smaller (or larger) image into dst at (0, 0);
// - pal8_from_brightness(x, ramp): a brightness back into the ramp of a reference pixel;
// - rndu_fast, rndu_fast_b, rndr_fast, rndb_fast: the shared unlocked generators.
