#include "engine/timing.hpp"
#include "game/bgp-support.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/threads.hpp"

namespace {

struct Formula_test : testing::Test {
  Game_dir dir;
  Formula_test() { dir.open_built_assets(); }
};

TEST_F(Formula_test, bit_2_at_frame_0) {
  const Image frame = frame_of("bgp_bit_2", 0, 300, 200);
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x)
      ASSERT_EQ(frame(x, y), (x ^ y) & 0xF0) << x << ' ' << y;
}

// Every frame is averaged into the one before: banded rows move toward their grey, the others
// toward black.
TEST_F(Formula_test, fast_lines_average_into_the_image) {
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_fast_lines");
  Image image(64, 40, Pal8(200));
  pattern->draw(image);
  const Image once = image;
  pattern->draw(image);
  int banded = 0, dark = 0;
  for (int y = 0; y < image.h; ++y) {
    const int x = 63; // source grey(63 / 64) = 218 in a band
    if (once(x, y) > 200) {
      ++banded;
      EXPECT_GE(image(x, y), once(x, y));
    } else {
      ++dark;
      EXPECT_LT(once(x, y), 200);
      EXPECT_LT(image(x, y), once(x, y));
    }
  }
  EXPECT_GT(banded, 5);
  EXPECT_GT(dark, 5);
}

TEST_F(Formula_test, red_gradient_2_keeps_the_two_ends_of_the_red_ramp) {
  for (const int frame : {0, 77, 300}) {
    const Image image = frame_of("bgp_red_gradient_2", frame);
    EXPECT_EQ(std::ranges::count_if(image, [](Pal8 p) { return p != 223 && p != 254; }), 0);
  }
  const Image lit = frame_of("bgp_red_gradient_2", 170); // sin(1.53) near its top
  EXPECT_GT(std::ranges::count(lit, Pal8(254)), 0);
}

TEST_F(Formula_test, dither_wave_2_repeats_after_4000_frames) {
  EXPECT_EQ(frame_of("bgp_dither_wave_2", 0).pixels, frame_of("bgp_dither_wave_2", 4000).pixels);
  EXPECT_NE(frame_of("bgp_dither_wave_2", 0).pixels, frame_of("bgp_dither_wave_2", 1000).pixels);
}

TEST_F(Formula_test, epilepsy_fills_one_colour) {
  for (int i = 0; i < 20; ++i) {
    const Image image = frame_of("bgp_epilepsy", i, 30, 20);
    EXPECT_EQ(std::ranges::count(image, image[0]), 600);
  }
}

TEST_F(Formula_test, the_same_picture_on_one_and_on_eight_threads) {
  ryx::tick_count = 5;
  for (const Str name :
       {"bgp_dither_wave", "bgp_dither_wave_2", "bgp_fast_lines", "bgp_fast_lines_red",
        "bgp_liquid", "bgp_liquid_gray", "bgp_perlin_noise", "bgp_red_gradient",
        "bgp_red_gradient_2", "bgp_fading_grid", "bgp_fading_grid_dithered",
        "bgp_fading_grid_red", "bgp_fading_grid_red_small", "bgp_nano_columns"}) {
    const auto draw = [&] { return frame_of(name, 1234, Image(257, 131, Pal8(90))).pixels; };
    EXPECT_EQ(on_threads(1, draw), on_threads(8, draw)) << name;
  }
}

} // namespace
