/*
 * Checks the patterns that look three-dimensional, together with the maths they are built on:
 * rotation, projection, coordinate snapping, a water surface and a feedback zoom. The plain tests
 * call the maths directly with results worked out by hand, while the fixture tests open the built
 * assets and draw registered patterns. Where a pattern takes a fast route, its frame is compared
 * with a slow and simple version of the same picture. Random numbers come from a shared generator,
 * so tests set its seed right before the draw that depends on it.
 */
#include <numbers>

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/simd.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "game/bgp/three-d.hpp"
#include "game/bgp/wave-grid.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/threads.hpp"
#include "util/math/random.hpp"
#include "util/math/xorshift.hpp"

namespace {

struct Three_d_test : testing::Test {
  Game_dir dir;
  Three_d_test() { dir.open_built_assets(); }
};

TEST(Three_d, rotation_turns_about_x_by_b_then_about_y_by_a) {
  constexpr real quarter = std::numbers::pi_v<real> / 2;
  const struct {
    Vec3 p;
    real a, b;
    Vec3 expected;
  } cases[]{
      {{1, 2, 3}, 0, 0, {1, 2, 3}},
      {{1, 0, 0}, quarter, 0, {0, 0, -1}},
      {{0, 1, 0}, 0, quarter, {0, 0, 1}},
      {{0, 1, 0}, quarter, quarter, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vec3 r = bgp::rotate_vec3(c.p, c.a, c.b);
    EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(r.z, c.expected.z, 1e-6f);
  }
  EXPECT_EQ(bgp::project({-1, -1, -1}, 80, 512, 384), Vec(121, 192));
}

TEST(Three_d, the_ps1_snap_clears_four_bits_downward) {
  // The value is taken in thousandths and its lowest four bits are cleared, which leaves multiples
  // of 0.016. Negative values go down and not toward zero: -1 becomes -16 and -17 becomes -32,
  // while 15 becomes 0 and 31 becomes 16.
  EXPECT_FLOAT_EQ(bgp::snap_ps1(-0.001f), -0.016f);
  EXPECT_EQ(bgp::snap_ps1(0.0159f), 0);
  EXPECT_FLOAT_EQ(bgp::snap_ps1(0.031f), 0.016f);
  EXPECT_FLOAT_EQ(bgp::snap_ps1(-0.017f), -0.032f);
}

// The unrotated cube: the corner (-1, -1, -1) is a 3 x 3 dot at (121, 192), at full brightness.
TEST_F(Three_d_test, the_cube_starts_unrotated) {
  const Image frame = frame_of("bgp_3d_atomar_cube", 0);
  for (int y = 191; y <= 193; ++y)
    for (int x = 120; x <= 122; ++x)
      EXPECT_EQ(frame(x, y), Pal8::white) << x << ' ' << y;
  // These two pixels lie 3 away from the centre of the dot and have to be black, so a larger dot
  // would fail as well.
  EXPECT_EQ(frame(118, 192), 0);
  EXPECT_EQ(frame(121, 189), 0);
}

// The heights are made on the first call only: later draws of the same frame match whatever
// the shared generator did in between.
TEST_F(Three_d_test, terrains_keep_their_first_heights) {
  for (const Str name : {"bgp_3d_terrain", "bgp_3d_terrain_ps1"}) {
    set_rnd_seed(5);
    const Image first = frame_of(name, 300);
    // If the heights were made again on this call, the other seed would give another landscape.
    // The later frame below still has to differ, because the view moves over the fixed heights.
    set_rnd_seed(9);
    EXPECT_EQ(frame_of(name, 300).pixels, first.pixels) << name;
    EXPECT_NE(frame_of(name, 700).pixels, first.pixels) << name;
  }
  const Image red = frame_of("bgp_3d_terrain_ps1", 0);
  EXPECT_TRUE(std::ranges::all_of(red, [](Pal8 p) { return p == 0 || p.is_red(); }));
}

// Frame 0 clears the water, drops a drop where the first two rndr_fast_range values say, steps
// the water and lights the drop; frame 2 is no drop turn.
TEST_F(Three_d_test, rain_lights_its_drop) {
  set_rnd_seed(3);
  // The two numbers are drawn in the pattern's order, y before x; the declarators are evaluated
  // from left to right. The seed is then set again so that the pattern draws the same pair.
  const real ry = rndr_fast_range(0, 60), rx = rndr_fast_range(0, 60);
  set_rnd_seed(3);
  const Image lit = frame_of("bgp_3d_rain_waves", 0);
  const Vec at =
      bgp::project(bgp::rotate_vec3({(rx - 30) / 60, 0, (ry - 30) / 60}, 0, -0.1f), 550, 512, 384);
  const Veci spot(vec_floor(at));
  // The drop may be projected anywhere, so the test stops here before it reads a pixel outside the
  // frame.
  ASSERT_TRUE(lit.contains(spot.x, spot.y));
  // White under the shade toward the right.
  const Pal8 shade = bgp::grey(static_cast<real>(spot.x) / 512 * 0.1f);
  EXPECT_EQ(lit(spot.x, spot.y), blend_diff(shade, Pal8::white));
  // This draw goes on with the water that frame 0 left behind, so it has to come second.
  const Image dark = frame_of("bgp_3d_rain_waves", 2);
  const auto brightness = [](cr<Image> image) {
    double sum = 0;
    for (const Pal8 p : image)
      sum += p;
    return sum / image.size;
  };
  EXPECT_GT(brightness(lit), brightness(dark) + 5);
  EXPECT_LT(dark(spot.x, spot.y), 200);
}

// The sky is the lower noise, the maximum with the upper one, then 70 darker, at every pixel.
TEST_F(Three_d_test, the_sky_is_two_layers_of_noise_darkened) {
  for (const int frame : {0, 77, 5000})
    for (const Veci size : {Veci(512, 384), Veci(37, 90), Veci(3, 2)}) {
      // The offset moves by 1/6 to the right and 1/5 upward per frame: frame 77 gives about 12.8
      // and -15.4. Both layers take the same offset and differ in the arguments that follow.
      const Vec offset(static_cast<real>(frame) / 6, static_cast<real>(-frame) / 5);
      Image expected(size.x, size.y), upper(size.x, size.y);
      value_noise(expected, offset, 3, 3, 0.1f, 1);
      value_noise(upper, offset, 2, 4, 0.3f, 2);
      for (int i = 0; i < expected.size; ++i)
        expected[i] = blend_sub_safe(70, blend_max(upper[i], expected[i]));
      // The flag is read once, before the loop changes it, so a processor without AVX2 runs the
      // plain loops twice and is never forced into the others. The size 3 x 2 is narrower than a
      // vector register and leaves only remainder pixels.
      for (const bool avx2 : {false, graphic::avx2_loops})
        for (const int threads : {1, 8}) {
          const bool avx2_at_start = std::exchange(graphic::avx2_loops, avx2);
          const Image sky =
              on_threads(threads, [&] { return frame_of("bgp_3d_sky", frame, size.x, size.y); });
          // The flag is restored before the check, so the rest of the tests keep the setting of
          // this machine.
          graphic::avx2_loops = avx2_at_start;
          EXPECT_EQ(sky.pixels, expected.pixels) << frame << ' ' << size.x << ' ' << threads;
        }
    }
}

TEST(Wave_grid, one_raised_cell_spreads_evenly) {
  bgp::Wave_grid grid(0.5f);
  grid.fit(9, 7);
  const auto at = [&](int x, int y) -> bgp::Wave_cell& { return grid.cells[y * 9 + x]; };
  at(4, 3).height = 1;
  bgp::wave_step(grid);
  // The velocity becomes the weighted sum of the neighbours minus the cell's own height, times the
  // grid's factor: (0 - 1) * 0.5 = -0.5. The new height is then 1 - 0.5 = 0.5. Side neighbours
  // weigh 1/8, and diagonal ones that times 0.7071.
  EXPECT_FLOAT_EQ(at(4, 3).velocity, -0.5f);
  EXPECT_FLOAT_EQ(at(4, 3).height, 0.5f);
  EXPECT_FLOAT_EQ(at(5, 3).velocity, 0.125f * 0.5f);
  EXPECT_FLOAT_EQ(at(5, 4).velocity, 0.125f * 0.70710677f * 0.5f);
  // A cell two columns away stays still in the first step, so velocities must be worked out from
  // the old heights. Updating heights while scanning would carry the wave along the scan and break
  // the exact symmetry checked below.
  EXPECT_EQ(at(6, 3).velocity, 0);
  for (int step = 0; step < 30; ++step)
    bgp::wave_step(grid);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      EXPECT_EQ(at(x, y).height, at(8 - x, y).height) << x << ' ' << y;
      EXPECT_EQ(at(x, y).height, at(x, 6 - y).height) << x << ' ' << y;
    }
}

// Beyond the border a cell sees the border: the corner counts itself three times.
TEST(Wave_grid, the_border_repeats) {
  bgp::Wave_grid grid(1);
  grid.fit(3, 3);
  grid.cells[0].height = 1;
  bgp::wave_step(grid);
  // Two side neighbours and one diagonal one fall outside and stand for the corner itself, which
  // gives the 2 and the single 0.7071. The remaining neighbours are at height 0.
  EXPECT_FLOAT_EQ(grid.cells[0].velocity, 0.125f * (0.70710677f + 2) - 1);
  EXPECT_FLOAT_EQ(grid.cells[4].velocity, 0.125f * 0.70710677f);
  EXPECT_EQ(grid.cells[8].velocity, 0);

  bgp::Wave_grid line(1);
  line.fit(1, 1);
  line.cells[0].height = 2;
  bgp::wave_step(line);
  // In a grid of one cell all eight neighbours are the cell itself. Their weights add up to about
  // 0.854 and not 1, so even a flat raised surface sinks: 2 * (0.854 - 1) is about -0.29.
  EXPECT_FLOAT_EQ(line.cells[0].velocity, 2 * (0.125f * (4 * 0.70710677f + 4) - 1));
}

TEST(Wave_grid, steps_the_same_on_one_and_eight_threads) {
  const auto run = [] {
    bgp::Wave_grid grid(0.6f);
    grid.fit(301, 77);
    // Steps of 97 cells scatter heights from -6 to 6 over the grid, so waves cross wherever the
    // rows are divided among threads. The results are compared exactly, without a tolerance.
    for (std::size_t i = 0; i < grid.cells.size(); i += 97)
      grid.cells[i].height = static_cast<real>(i % 13) - 6;
    for (int step = 0; step < 5; ++step)
      bgp::wave_step(grid);
    std::vector<real> heights;
    for (const bgp::Wave_cell cell : grid.cells)
      heights.push_back(cell.height);
    return heights;
  };
  EXPECT_EQ(on_threads(1, run), on_threads(8, run));
}

// The feedback zoom, as the whole enlarged image would make it.
Image zoomed_whole(Image frame) {
  Image t = frame;
  zoom_x2(t);
  // The blur reads from this copy while it writes t; reading from t itself would pick up pixels
  // that are already blurred.
  const Image u = t;
  apply_blur(t, u);
  darken(t, 48);
  // The enlarged image is centred on the frame, so its offset is negative: with t twice as large,
  // a width of 512 gives -256 and a width of 37 gives -18.5. Odd sizes therefore test how half
  // pixels are rounded.
  insert_fast(frame, t,
              Vec(static_cast<real>(frame.w * 0.5 - t.w * 0.5),
                  static_cast<real>(frame.h * 0.5 - t.h * 0.5)));
  return frame;
}

TEST_F(Three_d_test, the_zoom_works_on_the_visible_part_only_with_the_same_pixels) {
  for (const Blur_mode mode : {Blur_mode::high, Blur_mode::low}) {
    graphic::blur_mode = mode;
    for (const Veci size : {Veci(512, 384), Veci(37, 23), Veci(7, 5), Veci(1, 1), Veci(11, 6),
                            Veci(13, 12), Veci(6, 40)}) {
      Image start(size.x, size.y);
      // The generator is seeded from the size, so a failing size fails again with the same pixels.
      // The low byte covers all palette indices.
      Xorshift128 bits = Xorshift128::from_xyzw(size.x, size.y, 7, 9);
      for (Pal8& p : start)
        p = bits.next() & 0xFF;
      EXPECT_EQ(frame_of("bgp_zoom_dst", 0, start).pixels, zoomed_whole(start).pixels)
          << size.x << " x " << size.y;
    }
  }
}

TEST_F(Three_d_test, the_same_picture_on_one_and_on_eight_threads) {
  for (const Str name : {"bgp_3d_atomar_cube", "bgp_3d_flat_stars", "bgp_3d_sky", "bgp_zoom_dst"}) {
    const auto draw = [&] {
      // The seed is set inside the function, so both runs see the same random numbers.
      set_rnd_seed(11);
      // 131 rows do not divide evenly among 8 threads, and the start image is not blank because
      // the zoom works from what the frame already holds.
      Image start(257, 131);
      for (int i = 0; i < start.size; ++i)
        start[i] = i * 7 % 256;
      return frame_of(name, 1234, start).pixels;
    };
    EXPECT_EQ(on_threads(1, draw), on_threads(8, draw)) << name;
  }
}

} // namespace
