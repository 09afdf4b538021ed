// Crazy blur, 3D display and resize: effects that rebuild the frame from scaled copies of it.
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/resize.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"
#include "util/math/random.hpp"

namespace {

using Crazy_blur_effect = Epge_test;
using Display_3d_effect = Epge_test;
using Resize_effect = Epge_test;

// How many values each of the two generators of crazy blur gave since the seed.
std::pair<int, int> draws_since_seed(std::uint32_t seed) {
  // The next value of each generator serves as a mark of where it stands; after reseeding, the
  // loops count draws until that value comes up again. An untouched generator matches on its first
  // draw and gives 0. The seed must be the one set before the effect ran, or the marks belong to
  // another sequence and the loops may run on for very long.
  const std::uint32_t b = rndu_fast_b();
  const real r = rndr_fast();
  set_rnd_seed(seed);
  int b_draws = 0, r_draws = 0;
  while (rndu_fast_b() != b)
    ++b_draws;
  while (rndr_fast() != r)
    ++r_draws;
  return {b_draws, r_draws};
}

TEST_F(Crazy_blur_effect, draws_once_from_each_generator_per_cut) {
  const Image frame = test_picture(40, 30);
  // Each pass makes one cut fewer than there are fragments, and side 2 runs both passes: 4
  // fragments give 3 cuts × 2 passes = 6 draws. One fragment, a negative count or side 3 leaves
  // nothing to cut.
  const std::tuple<Str, Str, std::pair<int, int>> cases[]{
      {"2", "0", {1, 1}}, {"2", "1", {1, 1}}, {"2", "2", {2, 2}},  {"4", "2", {6, 6}},
      {"1", "2", {0, 0}}, {"2", "3", {0, 0}}, {"-4", "0", {0, 0}},
  };
  for (const auto& [fragments, side, draws] : cases) {
    const auto effect = effect_of("crazy blur", {{"fragments", fragments}, {"side", side}});
    set_rnd_seed(12);
    const Image blurred = applied(*effect, frame);
    EXPECT_EQ(draws_since_seed(12), draws) << fragments << " " << side;
    if (draws.first == 0) {
      EXPECT_EQ(rows_of(blurred), rows_of(frame));
    }
  }
}

TEST_F(Crazy_blur_effect, a_cut_stretches_the_two_pieces_to_the_moved_line) {
  const Image frame = test_picture(40, 3);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    set_rnd_seed(seed);
    // Repeats the effect's own draws for a width of 40. The cut d lies in 3 to 37, and r moves it
    // by up to 0.3 of the width either way. With d = 20 and r = 0.8 the shift is 0.18 × 40 = 7.2,
    // so n = 27; with d = 35 the sum of 42 is clamped to 37.
    const int d = static_cast<int>(rndu_fast_b() % 35) + 3;
    const real r = rndr_fast();
    const int n = std::clamp(static_cast<int>((r * 2 * 0.3f - 0.3f) * 40 + d), 3, 37);
    Image expected = frame;
    // For d = 20 and n = 27, the left 20 columns widen to 27 and the 19 after them shrink to 12.
    // Together they fill 39 columns, so column 39 keeps the pixels of the copied frame.
    insert_fast(expected, resize_neighbor(cut(frame, {0, 0, d, 3}), n, 3));
    insert_fast(expected, resize_neighbor(cut(frame, {d, 0, 39 - d, 3}), 39 - n, 3), Vec(n, 0));

    // Working out the expected picture used up draws, so the effect needs the same seed again.
    // Nothing between here and applying it may draw, building the effect included.
    set_rnd_seed(seed);
    const auto effect =
        effect_of("crazy blur", {{"fragments", "2"}, {"side", "0"}, {"power", "0.3"}});
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(expected)) << seed;
  }
}

TEST_F(Crazy_blur_effect, never_writes_the_last_column_or_row_of_its_pass) {
  const Image frame = test_picture(30, 20);
  for (const auto& [side, mode] : {std::pair{"0", "0"}, {"0", "1"}, {"1", "0"}, {"1", "1"}}) {
    const auto effect = effect_of(
        "crazy blur", {{"fragments", "16"}, {"side", side}, {"mode", mode}, {"power", "0.5"}});
    set_rnd_seed(3);
    const Image blurred = applied(*effect, frame);
    // Without this check, an effect that did nothing would pass the comparison below.
    EXPECT_NE(rows_of(blurred), rows_of(frame));
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x)
        if ((side == Str("0") && x == frame.w - 1) || (side == Str("1") && y == frame.h - 1)) {
          ASSERT_EQ(blurred(x, y), frame(x, y)) << side << " " << x << ", " << y;
        }
  }
}

TEST_F(Crazy_blur_effect, skips_a_pass_with_no_room_for_a_cut) {
  // With no side given both passes may run, so the draw count tells which of them did.
  const auto effect = effect_of("crazy blur", {{"fragments", "2"}});
  set_rnd_seed(5);
  const Image narrow = test_picture(5, 30);
  const Image blurred = applied(*effect, narrow);
  EXPECT_EQ(draws_since_seed(5), std::pair(1, 1)); // only the vertical pass ran
  const Image tiny = test_picture(5, 5);
  EXPECT_EQ(rows_of(applied(*effect, tiny)), rows_of(tiny));
}

// The 3D display as the steps say, with the numbers they give on a 512 × 384 frame.
Image displayed(cr<Image> frame, int amount, blend_pf blend) {
  Image expected(512, 384, Pal8::black);
  // The copy is centred with halves rounded down: (512 − 505) / 2 = 3 and (384 − 379) / 2 = 2. It
  // must be darkened before the frame goes on top, or the shading would dim the frame too.
  insert_fast(expected, resize_neighbor(frame, 505, 379), {3, 2});
  if (amount > 0)
    darken(expected, amount);
  insert(expected, frame, {}, blend);
  return expected;
}

TEST_F(Display_3d_effect, floats_the_frame_over_a_shaded_smaller_copy) {
  const Image frame = test_picture(512, 384);
  // The shading fraction becomes an amount from 0 to 255, so 0.001 ends as 0 and leaves the copy
  // undarkened. Blend modes 0 and 5 both expect xor.
  const std::tuple<Settings, int, blend_pf> cases[]{
      {{}, 164, blend_add_safe},
      {{{"Bg_shading", "0.001"}}, 0, blend_add_safe},
      {{{"Bg_shading", "1"}}, 255, blend_add_safe},
      {{{"blend_mode", "0"}}, 164, blend_xor_safe},
      {{{"blend_mode", "3"}}, 164, blend_max},
      {{{"blend_mode", "5"}}, 164, blend_xor_safe},
  };
  for (const auto& [settings, amount, blend] : cases) {
    const auto effect = effect_of("3D display", settings);
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(displayed(frame, amount, blend))) << amount;
  }
}

TEST_F(Display_3d_effect, a_depth_of_no_size_leaves_out_the_copy_without_a_word) {
  const Image frame = test_picture(64, 48);
  Image shaded(64, 48, Pal8::black);
  darken(shaded, 164);
  insert(shaded, frame, {}, blend_add_safe);
  // Capturing starts before the effects are built, so a message from reading the depth would be
  // caught as well as one from applying it.
  const Log_capture log;
  for (cr<Str> depth : Strs{"0", "-1", "1e300", "400"}) {
    const auto effect = effect_of("3D display", {{"depth", depth}});
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(shaded)) << depth;
  }
  EXPECT_THAT(log.text(), IsEmpty());
}

// The frame scaled to w × h at the position on a background.
Image placed(cr<Image> frame, int w, int h, Vec at, Pal8 background) {
  // The result keeps the frame's size whatever w and h are; a larger picture comes with a negative
  // position and only its middle shows.
  Image expected(frame.w, frame.h, background);
  insert_fast(expected, resize_bilinear(frame, w, h), at);
  return expected;
}

TEST_F(Resize_effect, scales_the_frame_and_places_it) {
  const Image frame = test_picture(512, 384);
  const Settings half{{"width", "256"}, {"height", "192"}};
  // Centring halves the difference in size: (512 − 256) / 2 = 128, and (512 − 1024) / 2 = −256 for
  // the enlarged one. The last case relies on the default size, which follows the canvas, matching
  // the frame.
  const std::pair<Settings, Image> cases[]{
      {half, placed(frame, 256, 192, {128, 96}, Pal8::black)},
      {Settings{{"width", "256"}, {"height", "192"}, {"center", "disabled"}},
       placed(frame, 256, 192, {}, Pal8::black)},
      {Settings{{"width", "256"}, {"height", "192"}, {"black_bg", "disabled"}},
       placed(frame, 256, 192, {128, 96}, Pal8::white)},
      {Settings{{"width", "1024"}, {"height", "768"}},
       placed(frame, 1024, 768, {-256, -192}, Pal8::black)},
      {Settings{}, frame},
  };
  for (const auto& [settings, expected] : cases) {
    const auto effect = effect_of("resize", settings);
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(expected));
  }
  const auto nearest = effect_of("resize", {{"mode", "0"}, {"width", "100"}, {"height", "50"}});
  Image expected(512, 384, Pal8::black);
  insert_fast(expected, resize_neighbor(frame, 100, 50), {206, 167});
  EXPECT_EQ(rows_of(applied(*nearest, frame)), rows_of(expected));
}

TEST_F(Resize_effect, a_size_of_no_image_only_fills_the_frame) {
  const Log_capture log;
  // Zero, negative and huge sizes all end the same way: the background is still painted, so the
  // old frame must not show through.
  for (const auto& [width, height] :
       {std::pair{"0", "10"}, {"-5", "10"}, {"10", "2147483647"}, {"20000", "10"}}) {
    const auto effect = effect_of("resize", {{"width", width}, {"height", height}});
    EXPECT_THAT(applied(*effect, test_picture(16, 8)).pixels, testing::Each(Pal8(Pal8::black)))
        << width;
  }
  EXPECT_THAT(log.text(), IsEmpty());
}

TEST_F(Resize_effect, takes_its_size_and_limits_from_the_canvas) {
  graphic::width = 320;
  graphic::height = 200;
  const auto effect = effect_of("resize");
  EXPECT_EQ(param_of(*effect, "width")->get_value(), "320");
  // The default size was taken when the effect was built, but the limits follow the canvas as it
  // is now: twice 100 for the width, twice the unchanged 200 for the height.
  graphic::width = 100;
  EXPECT_EQ(param_of(*effect, "width")->get_max(), "200");
  EXPECT_EQ(param_of(*effect, "height")->get_max(), "400");
}

} // namespace
