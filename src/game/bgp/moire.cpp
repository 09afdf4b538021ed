// Patterns of lines, circles and rectangles, redrawn from the frame number alone: rotating moirés,
// moiré lines, red discs, striped spheres, chains of bouncing circles and nested rectangles.
#include <cmath>
#include <numbers>
#include <span>

#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

Vec middle_of(cr<Image> dst) {
  return {static_cast<real>(dst.w * 0.5), static_cast<real>(dst.h * 0.5)};
}

// R of the moirés: (H - 20) / 2 in whole pixels.
real moire_radius(cr<Image> dst) { return static_cast<real>((dst.h - 20) / 2); }

Vec rotated(Vec v, real angle) {
  const real c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Star {
  Vec centre;
  real turn; // radians
};

// n lines every `step` degrees from each centre; line k of every star before line k + 1.
void draw_stars(Image& dst, Pal8 background, Pal8 colour, int n, real step, real length,
                std::span<const Star> stars) {
  dst.fill(background);
  for (int k = 0; k < n; ++k) {
    const auto degrees = static_cast<real>(k) * step;
    const auto radians = static_cast<real>(degrees * std::numbers::pi / 180);
    for (cr<Star> star : stars) {
      const real angle = radians + star.turn;
      draw_line(dst, star.centre, star.centre + Vec(std::cos(angle), std::sin(angle)) * length,
                colour);
    }
  }
}

void bgp_rotating_moire(Image& dst, int frame) {
  const Vec m = middle_of(dst);
  const Star stars[]{{m, 0}, {m + Vec(4, 9), static_cast<real>(frame) / 600}};
  draw_stars(dst, Pal8::white, 0, 90, 4, moire_radius(dst), stars);
}

void bgp_rotating_moire_more_lines(Image& dst, int frame) {
  const Vec m = middle_of(dst);
  const Star stars[]{{m, 0}, {m + Vec(2, 5), static_cast<real>(frame) / 2100}};
  draw_stars(dst, Pal8::white, 0, 180, 2, moire_radius(dst), stars);
}

// Two centres orbit the middle and turn against each other.
void bgp_rotating_moire_rotated(Image& dst, int frame) {
  const Vec m = middle_of(dst);
  const auto f = static_cast<real>(frame);
  const real orbit = f / 900;
  const Star stars[]{{m + rotated({-1, -3}, orbit), -f / 3000},
                     {m + rotated({1, 3}, orbit), f / 3000}};
  draw_stars(dst, 0, Pal8::red_end, 180, 2, moire_radius(dst), stars);
}

void bgp_rotating_moire_triple(Image& dst, int frame) {
  const Vec m = middle_of(dst);
  const auto f = static_cast<real>(frame);
  const Star stars[]{{m, 0}, {m + Vec(6, 12), f / 6000}, {m + Vec(-6, 12), -f / 12000}};
  draw_stars(dst, Pal8::white, 0, 200, 1.8f, 0.75f * static_cast<real>(dst.w), stars);
}

// Horizontal lines, and the same lines turned both ways about the middle.
void bgp_moire_lines(Image& dst, int frame) {
  dst.fill(Pal8::white);
  if (dst.h < 6)
    return;
  const int n = dst.h / 6;
  const real turn = static_cast<real>(frame) / 450;
  const Vec m = middle_of(dst);
  const auto w = static_cast<real>(dst.w);
  for (int i = 0; i < n; ++i) {
    const auto y = static_cast<real>(dst.h / n * i);
    const Vec a(-0.5f * w, y), b(1.5f * w, y);
    draw_line(dst, a, b, 0);
    for (const real angle : {turn, -turn})
      draw_line(dst, m + rotated(a - m, angle), m + rotated(b - m, angle), 0);
  }
}

void red_disc(Image& dst, Pal8 background) {
  dst.fill(background);
  draw_circle_filled(dst, middle_of(dst), static_cast<int>(dst.h * 0.5 - 25), Pal8::red_end);
}

void bgp_red_circle_white(Image& dst, int) { red_disc(dst, Pal8::white); }
void bgp_red_circle_black(Image& dst, int) { red_disc(dst, 0); }

// 18 fixed red discs under bands that run left above the middle and right below it.
void bgp_striped_spheres(Image& dst, int frame) {
  dst.fill(0);
  Xorshift128 generator = Xorshift128::from_xyzw(10'927, 56'026, 48'815, 9'297);
  const auto w = static_cast<std::uint32_t>(dst.w), h = static_cast<std::uint32_t>(dst.h);
  for (int i = 0; i < 18; ++i) {
    const std::uint32_t a = generator.next(), b = generator.next(), c = generator.next();
    const auto r = static_cast<int>(static_cast<double>(c % 1000) / 1000 * 100);
    draw_circle_filled(dst, Vec(static_cast<real>(b % w), static_cast<real>(a % h)), r,
                       Pal8::red_end);
  }
  const std::int64_t shift = (std::int64_t{frame} + 600) / 2;
  const auto stripe = [](std::int64_t j) { return std::abs(j) % 160 < 81 ? 0 : Pal8::red_end; };
  for (int y = 0; y < dst.h; ++y) {
    const std::int64_t start = y < dst.h / 2 ? -shift : shift;
    Pal8* row = dst.row(y);
    for (int x = 0; x < dst.w; ++x)
      row[x] = blend_diff(stripe(start + x), row[x]);
  }
}

// A chain of points from chain_lcg, each drifting on its own speeds, reflected at 0 and wrapped
// at the far edge.
template <std::size_t count>
std::array<Vec, count> drifting_points(cr<Image> dst, int frame, real k) {
  Chain_lcg chain;
  const auto w = static_cast<double>(dst.w), h = static_cast<double>(dst.h);
  const real g = static_cast<real>(frame) * k;
  std::array<Vec, count> points;
  for (Vec& p : points) {
    const double sy = std::fmod(chain.next(), 8.0), sx = std::fmod(chain.next(), 8.0);
    const double y0 = std::fmod(chain.next(), h), x0 = std::fmod(chain.next(), w);
    p = {static_cast<real>(std::fmod(std::abs((sx - 4) * g + x0), w)),
         static_cast<real>(std::fmod(std::abs((sy - 4) * g + y0), h))};
  }
  return points;
}

// Each circle passes through the point before its centre.
void bgp_bounding_circles(Image& dst, int frame) {
  const auto points = drifting_points<9>(dst, frame, 0.1414f);
  dst.fill(0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    draw_circle(dst, points[i + 1], static_cast<int>(length(points[i + 1] - points[i])),
                Pal8::white);
}

// Rings every 5 pixels out to the previous point, darkest red outside.
void bgp_bounding_repeated_circles(Image& dst, int frame) {
  const auto points = drifting_points<8>(dst, frame, 0.066666f);
  dst.fill(0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const real d = length(points[i + 1] - points[i]);
    if (!(d > 0))
      continue;
    const Vec centre = vec_floor(points[i + 1]);
    for (real r = d; r > 0; r -= 5)
      if (const auto radius = static_cast<int>(r); radius != 0)
        draw_circle(dst, centre, radius, red(1 - r / d), blend_max);
  }
}

// Nested outlines 15 pixels apart, breathing in and out; left and top edges 5 pixels thick.
void bgp_repeated_rectangles(Image& dst, int frame) {
  const real b = std::fmod(std::cos(static_cast<real>(frame) * 0.0075f) * 150, 15.f);
  Rect rect(-b, -b, static_cast<real>(dst.w) + 2 * b, static_cast<real>(dst.h) + 2 * b);
  dst.fill(0);
  while (rect.w > 0 && rect.h > 0) {
    rect = {std::floor(rect.x + 15), std::floor(rect.y + 15), std::ceil(rect.w - 30),
            std::ceil(rect.h - 30)};
    draw_rect_plain(dst, rect, Pal8::white);
    for (int l = 0; l < 5; ++l) {
      const auto grow = static_cast<real>(l);
      draw_rect_plain(dst, {rect.x - grow, rect.y - grow, rect.w + grow, rect.h + grow},
                      Pal8::white);
    }
  }
}

RYX_BGP_FUNCTION(bgp_rotating_moire);
RYX_BGP_FUNCTION(bgp_rotating_moire_more_lines);
RYX_BGP_FUNCTION(bgp_rotating_moire_rotated);
RYX_BGP_FUNCTION(bgp_rotating_moire_triple);
RYX_BGP_FUNCTION(bgp_moire_lines);
RYX_BGP_FUNCTION(bgp_red_circle_white);
RYX_BGP_FUNCTION(bgp_red_circle_black);
RYX_BGP_FUNCTION(bgp_striped_spheres);
RYX_BGP_FUNCTION(bgp_bounding_circles);
RYX_BGP_FUNCTION(bgp_bounding_repeated_circles);
RYX_BGP_FUNCTION(bgp_repeated_rectangles);

} // namespace
} // namespace bgp
