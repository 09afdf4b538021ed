// Simple 3D scenes under one rotation and one projection: a cloud of points in a cube, a plane of
// twinkling lights, wireframe height fields (fixed terrains, a drifting one, rippling water), a
// noise sky, and a feedback zoom of the canvas itself.
#include <span>

#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "game/bgp/three-d.hpp"
#include "game/bgp/wave-grid.hpp"
#include "util/math/vec3.hpp"

namespace bgp {

Vec3 rotate_vec3(const Vec3& p, real a, real b) {
  const real ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  const real y1 = p.y * cb - p.z * sb;
  const real z1 = p.y * sb + p.z * cb;
  return {p.x * ca + z1 * sa, y1, -p.x * sa + z1 * ca};
}

Vec project(const Vec3& p, double scale, int w, int h) {
  return {static_cast<real>((p.x * 2.1 + p.z * 0.15) * 0.75 * scale) + static_cast<real>(w * 0.5),
          (p.y - p.z) * static_cast<real>(scale) + static_cast<real>(h * 0.5)};
}

real snap_ps1(real v) { return static_cast<real>(static_cast<int>(v * 1000) & ~0xF) / 1000; }

namespace {

// Adds `step` in double precision and keeps the sum as a float, from `first`, `count` times.
template <class Body>
void for_steps(real first, double step, int count, Body body) {
  real v = first;
  for (int i = 0; i < count; ++i, v = static_cast<real>(v + step))
    body(v);
}

Light white_light(real time, std::uint64_t radius, std::uint8_t flags) {
  return {.time = time,
          .duration = 1,
          .blend = blend_max,
          .ray_blend = blend_max,
          .radius = radius,
          .flags = flags};
}

void bgp_3d_atomar_cube(Image& dst, int frame) {
  dst.fill(0);
  const auto a = static_cast<real>(frame / 240.0);
  const real half_h = static_cast<real>(dst.h * 0.5);
  for_steps(-1, 0.1, 20, [&](real z) {
    for_steps(-1, 0.1, 20, [&](real y) {
      for_steps(-1, 0.1, 20, [&](real x) {
        const Vec3 r = rotate_vec3({x, y, z}, a, 0);
        const Pal8 colour = grey(static_cast<real>(1 - (r.z + 0.5) * 0.33333));
        const real sx = project(r, 80, dst.w, dst.h).x;
        const real sy = (r.y - r.z) * 80 + half_h;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            dst.set(static_cast<int>(static_cast<real>(j) + sx - 1),
                    static_cast<int>(sy + static_cast<real>(i) - 1), colour, blend_max);
      });
    });
  });
}

void bgp_3d_flat_stars(Image& dst, int frame) {
  dst.fill(0);
  const auto a = static_cast<real>(frame / 240.0 * 0.9);
  const auto drift = static_cast<real>(0.75 * frame);
  for_steps(-1, 0.075, 27, [&](real z) {
    const auto e = static_cast<int>((z + 1) * 127);
    for_steps(-1, 0.075, 27, [&](real x) {
      const Vec position = project(rotate_vec3({x, 0, z}, a, 0), 250, dst.w, dst.h);
      const int o = e ^ static_cast<int>((x + 1) * 127 + drift);
      const real t = static_cast<real>(o % 256) / 255;
      const auto flags =
          Light::shrink | Light::random_radius | Light::cross_rays | Light::diagonal_rays;
      white_light(t > 0 ? 1 - t : 1, 10, flags).draw(dst, position);
    });
  });
}

// A square grid of heights, row by row, and how it is seen.
struct Height_view {
  std::span<const real> heights;
  int side;
  real a, b; // rotation
  double scale;
  bool snapped; // every coordinate through snap_ps1
};

// The two edges that leave each cell's top-left corner and the diagonal between their far ends;
// the colour comes from the rotated z of the corner.
void draw_wireframe(Image& dst, const Height_view& view, auto colour_of) {
  dst.fill(0);
  const int n = view.side;
  const real middle = static_cast<real>(n / 2), side = static_cast<real>(n);
  const auto snap = [&](real v) { return view.snapped ? snap_ps1(v) : v; };
  // Each corner on the screen, and its rotated z, worked out once for the three cells it joins.
  struct Seen {
    Vec at;
    real z;
  };
  std::vector<Seen> corners(static_cast<std::size_t>(std::max(n, 0)) * std::max(n, 0));
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      const Vec3 p{snap((static_cast<real>(column) - middle) / side),
                   snap(view.heights[static_cast<std::size_t>(row) * n + column]),
                   snap((static_cast<real>(row) - middle) / side)};
      const Vec3 r = rotate_vec3(p, view.a, view.b);
      const Vec3 q{snap(r.x), snap(r.y), snap(r.z)};
      corners[static_cast<std::size_t>(row) * n + column] = {project(q, view.scale, dst.w, dst.h),
                                                             q.z};
    }
  for (int g = 0; g + 1 < n; ++g)
    for (int i = 0; i + 1 < n; ++i) {
      const Seen* top = &corners[static_cast<std::size_t>(g) * n + i];
      const Vec s0 = top[0].at, s1 = top[1].at, s2 = top[n].at;
      const Pal8 colour = colour_of(top[0].z);
      draw_line(dst, s0, s1, colour, blend_max);
      draw_line(dst, s0, s2, colour, blend_max);
      draw_line(dst, s2, s1, colour, blend_max);
    }
}

// Brighter to the right: column x through blend_diff(grey(x / w * 0.1)).
void shade_columns(Image& dst) {
  static std::vector<Pal8> shades;
  shades.resize(static_cast<std::size_t>(dst.w));
  for (int x = 0; x < dst.w; ++x)
    shades[x] = grey(static_cast<real>(x) / static_cast<real>(dst.w) * 0.1f);
  const int w = dst.w;
  fill_rows(dst, [&](int, Pal8* row) { blend_run(table_diff.data(), shades.data(), row, w); });
}

constexpr int terrain_side = 30;

// The heights of a grid from rndr_fast x `amplitude`, which a pattern makes on its first call.
std::vector<real> random_terrain(real amplitude) {
  std::vector<real> heights(terrain_side * terrain_side);
  for (real& height : heights)
    height = rndr_fast() * amplitude;
  return heights;
}

real terrain_turn(int frame) { return -static_cast<real>(frame / 240.0); }

void bgp_3d_terrain(Image& dst, int frame) {
  static Pattern_state<std::vector<real>> terrain;
  draw_wireframe(dst,
                 {terrain.get([] { return random_terrain(0.04f); }), terrain_side,
                  terrain_turn(frame), 0, 550, false},
                 [](real z0) { return grey(1 - (0.5f + z0) * 0.75f); });
}

void bgp_3d_terrain_ps1(Image& dst, int frame) {
  static Pattern_state<std::vector<real>> terrain;
  draw_wireframe(dst,
                 {terrain.get([] { return random_terrain(0.04f); }), terrain_side,
                  terrain_turn(frame), 0, 550, true},
                 [](real z0) { return red(1 - (0.5f + z0) * 0.75f); });
}

void bgp_3d_waves(Image& dst, int frame) {
  static Pattern_state<std::vector<real>> terrain;
  std::vector<real>& heights = terrain.get([] { return random_terrain(0.035f); });
  for (real& height : heights)
    height = std::min(std::max(height + rndr_fast() * 0.004f - 0.002f, 0.f), 0.035f);
  draw_wireframe(dst,
                 {heights, terrain_side, -0.5f, -0.1f, 250 * std::cos(0.01 * frame) + 850, false},
                 [](real z0) { return grey(1 - (0.5f + z0)); });
  shade_columns(dst);
}

void bgp_3d_rain_waves(Image& dst, int frame) {
  constexpr int side = 60;
  static Pattern_state<Wave_grid> state;
  Wave_grid& water = state.get([] { return Wave_grid(0.35f); });
  water.fit(side, side);
  const int d = frame / 2;
  if (d % 1200 == 0)
    water.clear();
  const bool drop = d % 40 == 0;
  real rx = 0, ry = 0;
  if (drop) {
    ry = rndr_fast_range(0, side);
    rx = rndr_fast_range(0, side);
    const auto column = static_cast<int>(rx), row = static_cast<int>(ry);
    if (column >= 0 && column < side && row >= 0 && row < side)
      water.cells[static_cast<std::size_t>(row) * side + column].height = 0.2f;
  }
  if (frame % 3 == 0)
    wave_step(water);

  const auto a = static_cast<real>(0.0008 * d), b = -0.1f;
  static std::vector<real> heights(side * side);
  std::ranges::transform(water.cells, heights.begin(), &Wave_cell::height);
  draw_wireframe(dst, {heights, side, a, b, 550, false},
                 [](real z0) { return grey(1 - (0.5f + z0)); });
  if (drop) {
    const Vec3 at{(rx - 30) / 60, 0, (ry - 30) / 60};
    white_light(1, 175, Light::shrink | Light::cross_rays | Light::diagonal_rays)
        .draw(dst, project(rotate_vec3(at, a, b), 550, dst.w, dst.h));
  }
  shade_columns(dst);
}

// Both layers of noise, their maximum and the darkening, row by row in one parallel pass.
void bgp_3d_sky(Image& dst, int frame) {
  const Vec offset(static_cast<real>(frame) / 6, static_cast<real>(-frame) / 5);
  const int w = dst.w;
  const Value_noise lower(w, dst.h, offset, 3, 3, 0.1f, 1);
  const Value_noise upper(w, dst.h, offset, 2, 4, 0.3f, 2);
  graphic::for_static_blocks(dst.h, dst.size > graphic::small_image_pixels,
                             [&](int first, int count) {
                               Value_noise::Rows lower_rows(lower), upper_rows(upper);
                               std::vector<Pal8> clouds(w);
                               for (int y = first; y < first + count; ++y) {
                                 Pal8* row = dst.row(y);
                                 lower_rows.row(y, row);
                                 upper_rows.row(y, clouds.data());
                                 for (int x = 0; x < w; ++x)
                                   row[x] = blend_sub_safe(70, blend_max(clouds[x], row[x]));
                               }
                             });
}

// The canvas zoomed x2 about its centre, blurred and darkened. Only the part that stays visible,
// with a margin of the blur's reach, is zoomed and blurred: the same pixels for less work.
void bgp_zoom_dst(Image& dst, int) {
  constexpr int reach = 5;
  const int w = dst.w, h = dst.h;
  if (2 * w > Image::max_side || 2 * h > Image::max_side)
    return; // the zoom would be empty
  // Where the whole zoomed image would lie, and the columns and rows of it that are needed.
  const auto left = static_cast<int>(std::floor(w * 0.5 - w));
  const auto top = static_cast<int>(std::floor(h * 0.5 - h));
  const auto needed = [](int first_visible, int visible, int zoomed_side) {
    const int from = std::max(first_visible - reach, 0);
    const int to = std::min(first_visible + visible + reach, zoomed_side);
    return std::pair{from / 2, (to + 1) / 2}; // in source pixels
  };
  const auto [x0, x1] = needed(-left, w, 2 * w);
  const auto [y0, y1] = needed(-top, h, 2 * h);

  static Image part, blurred;
  part.init(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y)
    std::copy_n(dst.row(y) + x0, part.w, part.row(y - y0));
  zoom_x2(part);
  apply_blur(blurred, part);
  darken(blurred, 48);
  insert_fast(dst, blurred, Vec(static_cast<real>(left + 2 * x0), static_cast<real>(top + 2 * y0)));
}

RYX_BGP_FUNCTION(bgp_3d_atomar_cube);
RYX_BGP_FUNCTION(bgp_3d_flat_stars);
RYX_BGP_FUNCTION(bgp_3d_terrain);
RYX_BGP_FUNCTION(bgp_3d_terrain_ps1);
RYX_BGP_FUNCTION(bgp_3d_waves);
RYX_BGP_FUNCTION(bgp_3d_rain_waves);
RYX_BGP_FUNCTION(bgp_3d_sky);
RYX_BGP_FUNCTION(bgp_zoom_dst);

} // namespace
} // namespace bgp
