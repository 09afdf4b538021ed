#include "game/bgp/deep-lines.hpp"

#include <cmath>

#include "game/bgp/pattern-kit.hpp"
#include "game/bgp/quarter-image.hpp"

namespace bgp {

real layer_brightness(real phase) { return std::abs(std::fmod(phase, 2.f) - 1); }

namespace {

// A triangle wave between 0 and 1 with period 2.
real tri(real x) {
  const real t = std::fmod(x, 2.f);
  return t <= 1 ? t : 2 - t;
}

struct Layers {
  int count;          // drawn first to last
  real spacing;       // phase step from one layer to the next
  real phase_shift;   // the phase of layer 0 at this frame
  int per_layer;      // line pairs or circles
  Pal8 (*ramp)(real); // grey or red
};

// Each line pair: one from the top edge to the bottom, one from the left edge to the right.
void draw_deep_lines(Image& dst, cr<Layers> layers) {
  Xorshift128 sequence = fixed_sequence();
  const std::uint32_t w = dst.w, h = dst.h;
  const auto at = [](std::uint32_t x, std::uint32_t y) {
    return Vec(static_cast<real>(x), static_cast<real>(y));
  };
  for (int i = 0; i < layers.count; ++i) {
    const Pal8 colour = layers.ramp(layer_brightness(i * layers.spacing + layers.phase_shift));
    for (int pair = 0; pair < layers.per_layer; ++pair) {
      const std::uint32_t a = sequence.next(), b = sequence.next();
      const std::uint32_t c = sequence.next(), d = sequence.next();
      draw_line(dst, at(a % w, 0), at(b % w, h - 1), colour);
      draw_line(dst, at(0, c % h), at(w - 1, d % h), colour);
    }
  }
}

void deep_lines_on_quarter(Image& dst, Pal8 background, cr<Layers> layers) {
  Image quarter = quarter_of(dst, background);
  if (quarter.empty())
    return;
  draw_deep_lines(quarter, layers);
  show_quarter(dst, quarter);
}

// Each circle: centre (second value mod w, first value mod h), radius third value mod h.
void draw_deep_circles(Image& dst, cr<Layers> layers) {
  dst.fill(0);
  Xorshift128 sequence = fixed_sequence();
  const std::uint32_t w = dst.w, h = dst.h;
  for (int i = 0; i < layers.count; ++i) {
    const Pal8 colour = layers.ramp(layer_brightness(i * layers.spacing + layers.phase_shift));
    for (int circle = 0; circle < layers.per_layer; ++circle) {
      const std::uint32_t a = sequence.next(), b = sequence.next(), c = sequence.next();
      const Vec centre(static_cast<real>(b % w), static_cast<real>(a % h));
      draw_circle(dst, centre, static_cast<int>(c % h), colour);
    }
  }
}

constexpr real pulse = 0.00171717f;

real as_real(int value) { return static_cast<real>(value); }

} // namespace

void bgp_deep_lines(Image& dst, int frame) {
  deep_lines_on_quarter(dst, grey(tri(as_real(frame) * pulse)),
                        {5, 0.2f, as_real(frame) * pulse, 6, grey});
}

void bgp_deep_lines_2(Image& dst, int frame) {
  deep_lines_on_quarter(dst, grey(tri(as_real(frame / 3) * pulse)),
                        {5, 0.2f, as_real(frame / 3) * 0.01f, 6, grey});
}

void bgp_deep_lines_3(Image& dst, int frame) {
  dst.fill(grey(tri(as_real(frame / 3) * pulse)));
  draw_deep_lines(dst, {3, 0.33333334f, as_real(frame / 3) * 0.01f, 6, grey});
}

void bgp_deep_lines_red(Image& dst, int frame) {
  deep_lines_on_quarter(dst, red(tri(as_real(frame) * pulse)),
                        {5, 0.2f, as_real(frame) * pulse, 6, red});
}

// On a red gradient from 223 at the top that saturates at about half the height.
void bgp_deep_lines_red_2(Image& dst, int frame) {
  const real step = 1.f / as_real(dst.h);
  for (int y = 0; y < dst.h; ++y)
    std::fill_n(dst.row(y), dst.w, red(step * as_real(y) * 0.25f));
  draw_deep_lines(dst, {20, 0.05f, as_real(frame / 2) * 0.0075f, 2, red});
}

void bgp_deep_lines_red_3(Image& dst, int frame) {
  dst.fill(0);
  draw_deep_lines(dst, {20, 0.05f, as_real(frame / 2) * 0.005f, 20, red});
}

void bgp_deep_circles(Image& dst, int frame) {
  draw_deep_circles(dst, {5, 0.2f, as_real(frame) * 0.0025f, 4, grey});
}

void bgp_deep_circles_red(Image& dst, int frame) {
  draw_deep_circles(dst, {20, 0.05f, as_real(frame) * 0.005f, 20, red});
}

RYX_BGP_FUNCTION(bgp_deep_lines);
RYX_BGP_FUNCTION(bgp_deep_lines_2);
RYX_BGP_FUNCTION(bgp_deep_lines_3);
RYX_BGP_FUNCTION(bgp_deep_lines_red);
RYX_BGP_FUNCTION(bgp_deep_lines_red_2);
RYX_BGP_FUNCTION(bgp_deep_lines_red_3);
RYX_BGP_FUNCTION(bgp_deep_circles);
RYX_BGP_FUNCTION(bgp_deep_circles_red);

} // namespace bgp
