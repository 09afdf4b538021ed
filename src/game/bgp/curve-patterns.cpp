#include "game/bgp/curve-patterns.hpp"

#include <array>
#include <cmath>

#include "game/bgp/quarter-image.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace bgp {

Vec drifting_point(Chain_lcg& chain, Vec size, int frame, real speed) {
  const double a = chain.next(), b = chain.next(), c = chain.next(), d = chain.next();
  const double s = std::fmod(a, 8) - 4, t = std::fmod(b, 8) - 4;
  const double moved = static_cast<real>(frame) * speed;
  const double w = size.x, h = size.y;
  return {static_cast<real>(std::fmod(std::abs(t * moved + std::fmod(d, w)), w)),
          static_cast<real>(std::fmod(std::abs(s * moved + std::fmod(c, h)), h))};
}

namespace {

// The chain restarts on every call, so a frame number always gives the same points.
template <std::size_t count>
std::array<Vec, count> drifting_points(cr<Image> area, int frame, real speed) {
  Chain_lcg chain;
  std::array<Vec, count> points;
  for (Vec& point : points)
    point = drifting_point(chain, Vec(static_cast<real>(area.w), static_cast<real>(area.h)), frame,
                           speed);
  return points;
}

// One B-spline segment for every four consecutive points.
void draw_splines(Image& dst, std::span<const Vec> points, Pal8 colour) {
  for (std::size_t i = 0; i + 3 < points.size(); ++i)
    draw_spline(dst, points[i], points[i + 1], points[i + 2], points[i + 3], colour);
}

constexpr real spline_speed = 0.04f;

} // namespace

void bgp_spline(Image& dst, int frame) {
  dst.fill(0);
  draw_splines(dst, drifting_points<75>(dst, frame, spline_speed), Pal8::white);
}

// The points move as fast over the quarter image as over the frame in bgp_spline, so four
// times as fast on screen.
void bgp_spline_zoom(Image& dst, int frame) {
  Image quarter = quarter_of(dst, 0);
  if (quarter.empty())
    return;
  draw_splines(quarter, drifting_points<25>(quarter, frame, spline_speed), Pal8::red_end);
  show_quarter(dst, quarter);
}

void bgp_bounding_lines(Image& dst, int frame) {
  dst.fill(0);
  const auto points = drifting_points<35>(dst, frame, 0.25f);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    draw_line(dst, points[i], points[i + 1], Pal8::white);
}

// Twenty points at (frame AND q, frame AND p) of their own pairs of values, so they jump as the
// bits of the frame number change; each is labelled "{x, y}".
void bgp_trajectory(Image& dst, int frame) {
  dst.fill(Pal8::red_end);
  Xorshift128 sequence = Xorshift128::from_xyzw(8'237, 47'666, 43'775, 9'317);
  const auto bits = static_cast<std::uint32_t>(frame);
  const auto w = static_cast<std::uint32_t>(dst.w), h = static_cast<std::uint32_t>(dst.h);
  std::array<Vec, 20> points;
  for (Vec& point : points) {
    const std::uint32_t p = sequence.next(), q = sequence.next();
    point = Vec(static_cast<real>((bits & q) % w), static_cast<real>((bits & p) % h));
  }
  draw_splines(dst, points, Pal8::white);
  for (const Vec point : points) {
    Str label = "{";
    label += to_str_fixed(point.x, 0);
    label += ", ";
    label += to_str_fixed(point.y, 0);
    label += '}';
    draw_text(dst, Veci(static_cast<int>(point.x), static_cast<int>(point.y)), to_utf32(label),
              blend_past);
  }
}

RYX_BGP_FUNCTION(bgp_spline);
RYX_BGP_FUNCTION(bgp_spline_zoom);
RYX_BGP_FUNCTION(bgp_bounding_lines);
RYX_BGP_FUNCTION(bgp_trajectory);

} // namespace bgp
