// The pictures of the option scenes: the test images that effects and palettes are judged on
// (a shaded cube, the ramps, a zone plate; each 512 x 384), the red glass ball that bounces
// over them and the chart of the gamma scene.
#include <cmath>
#include <numbers>

#include "devkit/ink.hpp"
#include "devkit/shapes.hpp"

namespace {

constexpr int test_w = 512, test_h = 384;
constexpr float pi = std::numbers::pi_v<float>;

struct Point {
  float x = 0, y = 0;
};

// Where p lies in the parallelogram from `corner` along a and b: (u, v), each in [0, 1] inside.
Point face_coords(Point p, Point corner, Point a, Point b) {
  const float det = a.x * b.y - a.y * b.x;
  const float dx = p.x - corner.x, dy = p.y - corner.y;
  return {(dx * b.y - dy * b.x) / det, (a.x * dy - a.y * dx) / det};
}

bool inside(Point uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

// Pixels from the nearest side, for a face whose sides are `side` pixels long.
float edge_distance(Point uv, float side) {
  return std::min({uv.x, 1 - uv.x, uv.y, 1 - uv.y}) * side;
}

// A grey cube seen from above on a red floor, lit from the upper left, with white edges and a
// dark red shadow; a grey sky above.
Ink cube(float x, float y) {
  constexpr float side = 110;
  const Point near_corner{256, 215};
  const Point up_left{-0.866f * side, -0.5f * side}, up_right{0.866f * side, -0.5f * side};
  const Point down{0, side};
  const Point p{x, y};
  struct Face {
    Point a, b;
    float light; // brightness at the near corner
    float fall;  // how much darker it gets away from it
  };
  const Face faces[]{{up_left, up_right, 0.92f, 0.25f},
                     {up_left, down, 0.62f, 0.3f},
                     {up_right, down, 0.36f, 0.25f}};
  for (const Face& face : faces) {
    const Point uv = face_coords(p, near_corner, face.a, face.b);
    if (!inside(uv))
      continue;
    if (edge_distance(uv, side) < 1.5f)
      return grey(1);
    return grey(face.light - face.fall * 0.5f * (uv.x + uv.y));
  }
  constexpr float horizon = 230;
  if (y < horizon)
    return grey(0.12f + 0.3f * y / horizon);
  const float shadow = std::hypot((x - 300) / 190, (y - 330) / 40);
  if (shadow < 1)
    return red(0.1f + 0.15f * shadow);
  const float depth = (y - horizon) / (test_h - horizon);
  const bool checker = (static_cast<int>(std::floor((x - 256) / (20 + 60 * depth))) +
                        static_cast<int>(std::floor(std::sqrt(depth) * 8))) %
                           2 ==
                       0;
  return red((checker ? 0.45f : 0.7f) * (0.5f + 0.5f * depth));
}

// Six bands of 64 rows: grey smooth, in 8 steps, in 32 steps; red the same.
Ink ramps(float x, float y) {
  const float t = x / test_w;
  const int band = static_cast<int>(y / 64);
  const int steps[]{0, 8, 32};
  const int step_count = steps[band % 3];
  const float level = step_count == 0 ? t : std::floor(t * step_count) / (step_count - 1);
  return band < 3 ? grey(level) : red(level);
}

// Rings whose frequency grows with the distance from the centre up to one cycle every two
// pixels in the corners: grey above, red below.
Ink zone_plate(float x, float y) {
  const float corner = std::hypot(test_w / 2.f, test_h / 2.f);
  const float r2 =
      (x - test_w / 2.f) * (x - test_w / 2.f) + (y - test_h / 2.f) * (y - test_h / 2.f);
  const float level = 0.5f + 0.5f * std::cos(pi * r2 / (2 * corner));
  return y < test_h / 2.f ? grey(level) : red(level);
}

// 32 x 32: a red glass sphere lit from the upper left, brighter at the rim, with a white
// highlight; clear around it.
Ink glass_ball(float x, float y) {
  constexpr float centre = 16, radius = 15.5f;
  if (circle(x, y, centre, centre, radius) >= 0)
    return clear_ink;
  const float nx = (x - centre) / radius, ny = (y - centre) / radius;
  const float nz = std::sqrt(std::max(0.f, 1 - nx * nx - ny * ny));
  constexpr float lx = -0.48f, ly = -0.6f, lz = 0.64f; // towards the light, of length 1
  const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
  const float reflected = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz; // towards the viewer
  if (reflected > 0.93f)
    return grey(1);
  const float rim = (1 - nz) * (1 - nz);
  return red(0.18f + 0.6f * diffuse + 0.35f * rim);
}

// 128 x 96: four rows, each a patch of lines alternating black and white (half the light) beside
// a solid grey; the grey that looks as bright as the lines tells the display's gamma.
Ink gamma_chart(float x, float y) {
  constexpr float patch_w = 64, row_h = 24;
  constexpr float greys[]{0.65f, 0.69f, 0.73f, 0.77f}; // half the light at gamma 1.6, 1.9, 2.2, 2.6
  if (x < patch_w)
    return grey(static_cast<int>(y) % 2 == 0 ? 0 : 1);
  return grey(greys[std::min(3, static_cast<int>(y / row_h))]);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str dir = root + "graphic/images/misc/";
    write_painting(dir + "test images/cube.png", test_w, test_h, cube);
    write_painting(dir + "test images/ramps.png", test_w, test_h, ramps);
    write_painting(dir + "test images/zone plate.png", test_w, test_h, zone_plate);
    write_painting(dir + "red glass ball.png", 32, 32, glass_ball);
    write_painting(dir + "gamma test.png", 128, 96, gamma_chart);
  });
}
