#include <random>

#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "game/bgp/wave-grid.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/threads.hpp"

namespace {

struct Circles_test : testing::Test {
  Game_dir dir;
  Circles_test() { dir.open_built_assets(); }
};

// Radius 0 draws nothing, so the middle stays clear; the next ring has radius 4.
TEST_F(Circles_test, concentric_circles_start_at_radius_0) {
  const Image cleared = frame_of("bgp_circles", 0, Image(512, 384, Pal8(100)));
  EXPECT_EQ(cleared(256, 192), 0);
  EXPECT_EQ(cleared(260, 192), Pal8::white);
  EXPECT_EQ(cleared(256, 188), Pal8::white);

  const Image kept = frame_of("bgp_circles_2", 0, Image(512, 384, Pal8(100)));
  EXPECT_EQ(kept(256, 192), 100);
  EXPECT_EQ(kept(258, 192), 100);
  EXPECT_EQ(kept(260, 192), blend_or_safe(Pal8::white, 100));
}

// At frame 0 the ring centres are (180, 100) and (182, 100); the centre of the first lies
// outside every ring of it. The pictures of both ring sets: where both have a ring, and where
// either has one.
TEST_F(Circles_test, red_zone_plates) {
  const Image both = frame_of("bgp_red_circles_1", 0);
  const Image either = frame_of("bgp_red_circles_2", 0);
  EXPECT_EQ(both(180, 100), Pal8::red_start);
  EXPECT_EQ(either(180, 100), Pal8::red_start);
  int rings = 0;
  for (int i = 0; i < both.size; ++i) {
    ASSERT_TRUE(both[i] == Pal8::red_start || both[i] == Pal8::red_end);
    ASSERT_TRUE(either[i] == Pal8::red_start || either[i] == Pal8::red_end);
    if (both[i] == Pal8::red_end) {
      ASSERT_EQ(either[i], Pal8::red_end) << i;
    }
    rings += both[i] == Pal8::red_end;
  }
  EXPECT_GT(rings, 1000);
  EXPECT_GT(std::ranges::count(either, Pal8(Pal8::red_end)), rings + 1000);
  // (180 + 16, 100): 256 / 1000 has fraction 0.256 for the first set, 0.196 for the second.
  EXPECT_EQ(either(196, 100), Pal8::red_start);
  // (180 + 29, 100): 0.841 and 0.729.
  EXPECT_EQ(either(209, 100), Pal8::red_end);
  EXPECT_EQ(both(209, 100), Pal8::red_start);
}

TEST_F(Circles_test, spheres_glow_once_their_weights_move) {
  EXPECT_EQ(std::ranges::count(frame_of("bgp_glsl_spheres", 0), Pal8(0)), 512 * 384);
  const Image lit = frame_of("bgp_glsl_spheres", 2000);
  EXPECT_GT(std::ranges::count_if(lit, [](Pal8 p) { return p > 100; }), 100);
}

TEST_F(Circles_test, the_same_picture_on_one_and_on_eight_threads) {
  for (const Str name : {"bgp_red_circles_1", "bgp_red_circles_2", "bgp_glsl_spheres",
                         "bgp_circles_moire", "bgp_circles_moire_2"}) {
    const auto draw = [&] { return frame_of(name, 777, Image(257, 131, Pal8(90))).pixels; };
    EXPECT_EQ(on_threads(1, draw), on_threads(8, draw)) << name;
  }
}

// The next values of the shared minstd engine.
std::minstd_rand next_minstd() { return std::minstd_rand(bgp::patterns_minstd()); }

// What a wave pattern shows of its grid.
Image picture_of(const bgp::Wave_grid& grid) {
  Image image(static_cast<int>(grid.width), static_cast<int>(grid.height));
  bgp::draw_waves(image, grid);
  return image;
}

// Frame 0 (and every 1200th) clears the field, adds one drop and steps the field.
TEST_F(Circles_test, rain_starts_with_one_drop) {
  for (const int frame : {0, 1200}) {
    set_rnd_seed(21);
    const real drop = rndr_fast() * 15 - 7.5f;
    std::minstd_rand minstd = next_minstd();
    bgp::Wave_grid expected(0.6f);
    expected.fit(64, 40);
    expected.cells[minstd() % 2560].height += drop;
    bgp::wave_step(expected);

    set_rnd_seed(21);
    const Image shown = frame_of("bgp_rain_waves", frame, 64, 40);
    EXPECT_EQ(shown.pixels, picture_of(expected).pixels) << frame;
    for (int f = 1; f < 5; ++f)
      frame_of("bgp_rain_waves", f, 64, 40);
  }
}

// Every 30 frames five strokes: rndu_fast for the direction, three rndr_fast for the start
// and the height, minstd for the length; then a step every frame.
TEST_F(Circles_test, line_waves_start_with_five_strokes) {
  constexpr int w = 320, h = 200;
  set_rnd_seed(8);
  std::minstd_rand minstd = next_minstd();
  bgp::Wave_grid expected(2);
  expected.fit(w, h);
  int inside = 0;
  for (int stroke = 0; stroke < 5; ++stroke) {
    const bool vertical = rndu_fast() % 2 == 1;
    const real r1 = rndr_fast(), r2 = rndr_fast(), r3 = rndr_fast();
    const auto n = static_cast<int>(minstd() % 301);
    const real y0 = r1 * (h + 300) - 300, x0 = r2 * (w + 300) - 300, m = r3 * 3.5f - 1.75f;
    for (int i = 0; i < n; ++i) {
      const auto x = static_cast<int>(vertical ? x0 : static_cast<real>(i) + x0);
      const auto y = static_cast<int>(vertical ? static_cast<real>(i) + y0 : y0);
      if (x >= 0 && x < w && y >= 0 && y < h) {
        expected.cells[y * w + x].height = m;
        ++inside;
      }
    }
  }
  EXPECT_GT(inside, 100);
  bgp::wave_step(expected);
  set_rnd_seed(8);
  EXPECT_EQ(frame_of("bgp_line_waves", 0, w, h).pixels, picture_of(expected).pixels);
}

// The field follows the frame's size: cell i stays pixel i.
TEST_F(Circles_test, wave_fields_follow_the_frame) {
  for (const Str name : {"bgp_rain_waves", "bgp_line_waves"}) {
    frame_of(name, 0, 64, 40);
    const Image larger = frame_of(name, 1, 100, 70);
    EXPECT_EQ(larger.w, 100);
    EXPECT_GT(std::ranges::count(larger, bgp::grey(0.5f)), 100 * 70 - 3000) << name;
    frame_of(name, 2, 10, 5);
  }
}

} // namespace
