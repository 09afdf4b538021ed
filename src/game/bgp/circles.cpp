// Circle pictures redrawn from the frame number: concentric rings, moirés of ring sets around
// moving centres, red zone plates that beat against each other, and soft glowing points.
#include <immintrin.h>

#include <array>

#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

Vec centre_of(cr<Image> dst) {
  return {static_cast<real>(dst.w / 2.0), static_cast<real>(dst.h / 2.0)};
}

void draw_circle_add_safe(Image& dst, Vec centre, int r) {
  draw_circle(dst, centre, r, 74, blend_add_safe);
}

void bgp_circles(Image& dst, int) {
  dst.fill(0);
  for (int i = 0; i < 85; ++i)
    draw_circle(dst, centre_of(dst), static_cast<int>(i * 4.0), Pal8::white);
}

// Over whatever the canvas holds. The radii go in order on one thread, so that no blend is lost
// where two circles share a pixel.
void bgp_circles_2(Image& dst, int) {
  for (int i = 0; i < 85; ++i)
    draw_circle(dst, centre_of(dst), static_cast<int>(i * 4.0), Pal8::white, blend_or_safe);
}

// Three ring sets around centres that circle the middle, added up.
void bgp_circles_moire(Image& dst, int frame) {
  const double s = std::sin(frame * 0.01), k = std::cos(frame * 0.01);
  const double cx = dst.w / 2.0, cy = dst.h / 2.0;
  const auto at = [](double x, double y) {
    return Vec(static_cast<real>(x), static_cast<real>(y));
  };
  const Vec p0 = at(cx + 20 * k, cy + 20 * s), p1 = at(cx - 20 * k + 10, cy + 20 * s),
            p2 = at(cx + 20 * k, cy - 20 * s + 10);
  dst.fill(0);
  for (int i = 0; i < 50; ++i) {
    const auto r = static_cast<int>(i * 7.0);
    draw_circle_add_safe(dst, p0, r);
    draw_circle_add_safe(dst, p2, r);
    draw_circle_add_safe(dst, p1, r);
  }
}

// Two white ring sets around centres that wander on slow curves.
void bgp_circles_moire_2(Image& dst, int frame) {
  const double s1 = std::sin(frame * 0.01), k1 = std::cos(frame * 0.01);
  const double s2 = std::sin(frame * 0.001), k2 = std::cos(frame * 0.001);
  const double cx = dst.w / 2.0, cy = dst.h / 2.0;
  const Vec p0(static_cast<real>(cx + 90 * s2 * k1), static_cast<real>(cy + 90 * s2 * s1));
  const Vec p1(static_cast<real>(cx - 90 * (s1 * k2)), static_cast<real>(cy - 90 * (s2 * s1)));
  dst.fill(0);
  for (int i = 0; i < 90; ++i) {
    const auto r = static_cast<int>(i * 6.0);
    draw_circle(dst, p0, r, Pal8::white);
    draw_circle(dst, p1, r, Pal8::white);
  }
}

// A zone plate around q: a pixel lies on a ring when its squared distance / 1000 has a
// fraction of 0.75 or more. The squares along x are made once a frame.
struct Zone_plate {
  Vec q;
  std::vector<real> x_squares;

  void place(Vec centre, int w) {
    q = centre;
    x_squares.resize(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
      const real dx = static_cast<real>(x) - q.x;
      x_squares[x] = dx * dx;
    }
  }
};

// The fraction of d is d - int(d): exact, as d stays far below 2^23 on images of at most
// 16384 x 16384 pixels around a centre near the top left.
inline bool on_ring(real x_square, real y_square) {
  const auto d = static_cast<real>((x_square + y_square) * 0.001);
  return d - static_cast<real>(static_cast<int>(d)) >= 0.75f;
}

// Two zone plates drifting on ellipses: bright red where both have a ring (or where either has).
template <bool both>
void red_zone_plates(Image& dst, int frame) {
  const auto a = static_cast<real>(frame * 0.006);
  const real s = std::sin(a), k = std::cos(a);
  static Zone_plate first, second;
  first.place({static_cast<real>(200 - 20.0 * k), static_cast<real>(100 - 50.0 * s)}, dst.w);
  second.place({static_cast<real>(200 - 18.0 * k), static_cast<real>(100 - 48.0 * s)}, dst.w);
  const int w = dst.w;
  const real *x1 = first.x_squares.data(), *x2 = second.x_squares.data();
  fill_rows(dst, [&](int y, Pal8* row) {
    const real dy1 = static_cast<real>(y) - first.q.y, dy2 = static_cast<real>(y) - second.q.y;
    const real y1 = dy1 * dy1, y2 = dy2 * dy2;
    for (int x = 0; x < w; ++x) {
      const bool r1 = on_ring(x1[x], y1), r2 = on_ring(x2[x], y2);
      row[x] = Pal8::red_start + Pal8::red_steps * (both ? r1 & r2 : r1 | r2);
    }
  });
}

void bgp_red_circles_1(Image& dst, int frame) { red_zone_plates<true>(dst, frame); }
void bgp_red_circles_2(Image& dst, int frame) { red_zone_plates<false>(dst, frame); }

// Seven point lights on their own paths, each weighted by l 0.005 sin(u l): the sum of
// weight / distance, in image units. The paths and weights depend on the frame only; four
// pixels at a time, each summing its lights in order.
void bgp_glsl_spheres(Image& dst, int frame) {
  constexpr int count = 7;
  const real u = static_cast<real>(frame) * 0.0015f;
  std::array<Vec, count> lights;
  std::array<real, count> weights;
  real t = 11;
  for (int l = 0; l < count; ++l) {
    t += 0.8975979f;
    const auto fl = static_cast<real>(l);
    lights[l] = {0.4f * std::cos(u * t), 0.4f * std::sin(t - u)};
    weights[l] = fl * 0.05f * (0.1f * std::sin(u * fl));
  }
  const int w = dst.w;
  static std::vector<real> xs; // x / w - 0.5, padded to whole groups of four
  xs.assign(static_cast<std::size_t>(w + 3) / 4 * 4, 0);
  for (int x = 0; x < w; ++x)
    xs[x] = static_cast<real>(x) / static_cast<real>(w) - 0.5f;
  const auto h = static_cast<real>(dst.h);
  fill_rows(dst, [&](int y, Pal8* row) {
    const real py = static_cast<real>(y) / h - 0.5f;
    for (int x = 0; x < w; x += 4) {
      const __m128 px = _mm_loadu_ps(&xs[x]);
      __m128 sum = _mm_setzero_ps();
      for (int l = 0; l < count; ++l) {
        const __m128 dx = _mm_sub_ps(_mm_set1_ps(lights[l].x), px);
        const __m128 dy = _mm_set1_ps(lights[l].y - py);
        const __m128 distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
        sum = _mm_add_ps(sum, _mm_div_ps(_mm_set1_ps(weights[l]), distance));
      }
      alignas(16) std::array<real, 4> sums;
      _mm_store_ps(sums.data(), sum);
      for (int i = 0; i < 4 && x + i < w; ++i)
        row[x + i] = grey(sums[i]); // 0 / 0 at a light's exact spot gives NaN, which is black
    }
  });
}

RYX_BGP_FUNCTION(bgp_circles);
RYX_BGP_FUNCTION(bgp_circles_2);
RYX_BGP_FUNCTION(bgp_circles_moire);
RYX_BGP_FUNCTION(bgp_circles_moire_2);
RYX_BGP_FUNCTION(bgp_red_circles_1);
RYX_BGP_FUNCTION(bgp_red_circles_2);
RYX_BGP_FUNCTION(bgp_glsl_spheres);

} // namespace
} // namespace bgp
