/*
 * Draws background patterns by name at chosen frame numbers and checks the pixels, either against
 * a formula recomputed here or against a property such as a period or a colour count. For the
 * exact checks, image_of evaluates the formula into an expected image, the test applies the same
 * dithering and colour ramp, and expect_drawn_as compares that with the pattern on one and on
 * eight threads. The fixture opens the built assets before each test body.
 */
#include <cmath>

#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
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

// Every pixel from pixel(x, y), given the position as reals.
Image image_of(Veci size, auto pixel) {
  // The expected picture is computed in a plain loop without the thread helper, so a mismatch at
  // eight threads points at how the pattern splits its rows.
  Image image(size.x, size.y);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      image(x, y) = pixel(static_cast<real>(x), static_cast<real>(y));
  return image;
}

// The pattern draws `expected` at that frame, on one thread and on eight.
void expect_drawn_as(cr<Str> name, int frame, cr<Image> expected) {
  // The frame takes its size from the expected image, so the two pixel arrays can be compared
  // whole.
  for (const int threads : {1, 8}) {
    const Image drawn =
        on_threads(threads, [&] { return frame_of(name, frame, expected.w, expected.h); });
    EXPECT_EQ(drawn.pixels, expected.pixels)
        << name << ", frame " << frame << ", width " << expected.w << ", threads " << threads;
  }
}

TEST_F(Formula_test, bit_2_at_frame_0) {
  const Image frame = frame_of("bgp_bit_2", 0, 300, 200);
  // The mask drops the low four bits, which gives 16 x 16 blocks, and also bit 8, so columns from
  // 256 on start over: x = 260, y = 0 gives 0x104 & 0xF0 = 0.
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
    // The column must have a source above the starting 200, or a banded row would darken too. Here
    // a band goes from 200 to about 209 and then 213, and a dark row to 100 and then 50.
    const int x = 63; // source grey(63 / 64) = 218 in a band
    if (once(x, y) > 200) {
      ++banded;
      EXPECT_GE(image(x, y), once(x, y));
    } else {
      ++dark;
      // This branch also takes a value of exactly 200, so a row that the first draw left unchanged
      // fails here.
      EXPECT_LT(once(x, y), 200);
      EXPECT_LT(image(x, y), once(x, y));
    }
  }
  // Both kinds of row must occur, or the loop could pass having tested one direction only.
  EXPECT_GT(banded, 5);
  EXPECT_GT(dark, 5);
}

TEST_F(Formula_test, red_gradient_2_keeps_the_two_ends_of_the_red_ramp) {
  for (const int frame : {0, 77, 300}) {
    const Image image = frame_of("bgp_red_gradient_2", frame);
    EXPECT_EQ(std::ranges::count_if(image, [](Pal8 p) { return p != 223 && p != 254; }), 0);
  }
  // The loop above would also accept a picture of 223 alone, so a frame near the sine's peak has
  // to show the upper end.
  const Image lit = frame_of("bgp_red_gradient_2", 170); // sin(1.53) near its top
  EXPECT_GT(std::ranges::count(lit, Pal8(254)), 0);
}

TEST_F(Formula_test, dither_wave_2_repeats_after_4000_frames) {
  EXPECT_EQ(frame_of("bgp_dither_wave_2", 0).pixels, frame_of("bgp_dither_wave_2", 4000).pixels);
  EXPECT_NE(frame_of("bgp_dither_wave_2", 0).pixels, frame_of("bgp_dither_wave_2", 1000).pixels);
}

// Every pixel from its own cosine and tangent, then the one-bit dither.
TEST_F(Formula_test, dither_wave_gives_the_pixels_of_its_formula) {
  for (const int frame : {0, 1, 100, 1234, 3000, 50'000, 987'654})
    for (const Veci size : {Veci(512, 384), Veci(77, 301), Veci(5, 3)}) {
      const real t = static_cast<real>(frame) * 1.0666667f;
      // The scale o swings between 0 and 0.14. At frame 0 it is 0, so the tangent is 0 and every
      // pixel is 0 before the dither.
      const real o = 0.07f - 0.07f * std::cos(t * 0.0005f);
      Image expected = image_of(size, [&](real fx, real fy) {
        const real v =
            std::cos((fx + t) * o + fy * o) * std::tan((t - fx) * o + fy * o) * 0.2f * 255;
        // Near a pole of the tangent v grows far past 255, and fmod folds it back with its sign
        // kept: 600 becomes 90. An infinite v gives NaN, which has no valid conversion to int and
        // is therefore replaced by 0.
        const real r = std::fmod(v, 255.f);
        return std::isfinite(r) ? static_cast<int>(r) : 0;
      });
      dither_1bit(expected);
      expect_drawn_as("bgp_dither_wave", frame, expected);
    }
}

// Every pixel from its own cosines and sines, then the five-step dither and the red ramp.
TEST_F(Formula_test, liquid_gives_the_pixels_of_its_field) {
  for (const int frame : {0, 7, 1234, 987'654})
    for (const Veci size : {Veci(512, 384), Veci(77, 301), Veci(5, 3), Veci(1, 9)}) {
      const auto f = static_cast<real>(2 * frame);
      Image expected = image_of(size, [&](real fx, real fy) {
        const real by_sum = 0.5f * std::cos((fx + fy + f) / 80);
        const real by_difference = 0.5f * std::sin((fx - fy - f) / 140);
        const real by_row = -std::cos((f + fy) / 100) - std::sin((f + fy) / 120) + 1;
        // The sum a lies between -1 and 2, so the quotient below stays between -1/2 and 2/3. Pixel
        // (0, 0) at frame 0 has a = 0.25 and brightness 0.2.
        const real a = (by_sum + by_difference + by_row) * 0.5f;
        return pal8_from_brightness(a / (std::abs(a) + 1), Pal8::black);
      });
      // The dither works on the grey values, so it has to come before the change to red.
      dither_x4(expected, false);
      to_red(expected);
      expect_drawn_as("bgp_liquid", frame, expected);
    }
}

TEST_F(Formula_test, epilepsy_fills_one_colour) {
  for (int i = 0; i < 20; ++i) {
    const Image image = frame_of("bgp_epilepsy", i, 30, 20);
    EXPECT_EQ(std::ranges::count(image, image[0]), 600);
  }
}

TEST_F(Formula_test, the_same_picture_on_one_and_on_eight_threads) {
  // The global tick count is fixed so that a pattern reading it starts both runs from the same
  // value.
  ryx::tick_count = 5;
  for (const Str name :
       {"bgp_dither_wave", "bgp_dither_wave_2", "bgp_fast_lines", "bgp_fast_lines_red",
        "bgp_liquid", "bgp_liquid_gray", "bgp_perlin_noise", "bgp_red_gradient",
        "bgp_red_gradient_2", "bgp_fading_grid", "bgp_fading_grid_dithered", "bgp_fading_grid_red",
        "bgp_fading_grid_red_small", "bgp_nano_columns"}) {
    // The 131 rows do not divide evenly among eight threads, and the grey 90 gives both runs the
    // same start where a pattern blends with the image or skips pixels.
    const auto draw = [&] { return frame_of(name, 1234, Image(257, 131, Pal8(90))).pixels; };
    EXPECT_EQ(on_threads(1, draw), on_threads(8, draw)) << name;
  }
}

} // namespace
