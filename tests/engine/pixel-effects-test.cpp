// Inversion, scanline, noise and pixels per frame: effects that change each pixel on its own.
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/pictures.hpp"
#include "util/math/random.hpp"

namespace {

using Inversion_effect = Epge_test;
using Scanline_effect = Epge_test;
using Noise_effect = Epge_test;
using Pixels_per_frame_effect = Epge_test;

TEST_F(Inversion_effect, inverts_within_the_ramps_or_the_index_bits_with_glitches) {
  const Rows picture{{0, 1, 222, 223, 254, 255}};
  // The expected row is read from the table itself, so this checks that the effect uses the table
  // and not what the table holds.
  const auto plain = effect_of("inversion");
  Rows inverse{{}};
  for (const int p : picture[0])
    inverse[0].push_back(table_inv_safe[p]);
  EXPECT_EQ(rows_of(applied(*plain, image_of(picture))), inverse);

  const auto glitchy = effect_of("inversion", {{"with_glitchez", "enabled"}});
  // With glitches each index p becomes 255 - p, without regard to the ramps: the last grey, 222,
  // turns into 33 and the second grey, 1, into the red 254.
  EXPECT_EQ(rows_of(applied(*glitchy, image_of(picture))), (Rows{{255, 254, 33, 32, 1, 0}}));
}

TEST_F(Scanline_effect, the_intensity_picks_the_brightness_taken_away_or_added) {
  const Image frame = image_of({{10, 200, 230}, {10, 200, 230}});
  // The intensity scales by 222 and drops the fraction: 0.25 gives 55 and 0.005 gives 1, while
  // full intensity gives white, 255. Shading takes the brightness away; without it the brightness
  // is added.
  const std::tuple<Str, Str, Pal8, blend_pf> cases[]{
      {"1", "enabled", 255, blend_sub_safe},
      {"0.005", "enabled", 1, blend_sub_safe},
      {"0.25", "disabled", 55, blend_add_safe},
  };
  for (const auto& [intense, shading, c, blend] : cases) {
    const auto effect = effect_of("scanline", {{"intense", intense}, {"shading", shading}});
    // The first row stays as it is and the second is blended, with the brightness as the incoming
    // pixel and the frame as the background.
    const Rows expected{{10, 200, 230}, {blend(c, 10, 0), blend(c, 200, 0), blend(c, 230, 0)}};
    EXPECT_EQ(rows_of(applied(*effect, frame)), expected) << intense;
  }
}

TEST_F(Scanline_effect, the_line_type_picks_rows_columns_or_both) {
  // '#' marks a pixel that kept its 200. Type 0 changes odd rows, type 1 odd columns, type 2 both,
  // and type 3 falls back to type 0.
  const std::pair<Str, Strs> cases[]{
      {"0", {"####", "....", "####", "...."}},
      {"1", {"#.#.", "#.#.", "#.#.", "#.#."}},
      {"2", {"#.#.", "....", "#.#.", "...."}},
      {"3", {"####", "....", "####", "...."}},
  };
  for (const auto& [type, expected] : cases) {
    const auto effect = effect_of("scanline", {{"intense", "1"}, {"line_type", type}});
    EXPECT_EQ(ink_rows(applied(*effect, Image(4, 4, 200)), 200), expected) << type;
  }
}

TEST_F(Noise_effect, unknown_types_add_like_type_0) {
  const Image frame = test_picture(64, 64);
  const auto noise_of = [&](cr<Str> type) {
    // Seeding on each call gives all types the same random numbers, so two pictures can differ
    // only through the type.
    set_rnd_seed(5);
    return applied(*effect_of("noise", {{"type", type}, {"power", "0.5"}}), frame);
  };
  const Image added = noise_of("0");
  // These two checks give the loop below its meaning: the noise must change the frame, and another
  // known type must look different from type 0.
  EXPECT_NE(rows_of(added), rows_of(frame));
  EXPECT_NE(rows_of(added), rows_of(noise_of("2")));
  for (cr<Str> type : Strs{"6", "-1"})
    EXPECT_EQ(rows_of(noise_of(type)), rows_of(added)) << type;
}

TEST_F(Noise_effect, touches_about_the_chance_of_the_pixels) {
  set_rnd_seed(3);
  const Image frame(256, 256, 100);
  const auto effect = effect_of("noise", {{"type", "0"}, {"power", "1"}, {"chance", "0.25"}});
  const Image noisy = applied(*effect, frame);
  // Of 65536 pixels about 16384 should change, give or take 1311. A pixel that was touched but
  // still is 100 does not count.
  const auto changed = std::ranges::count_if(noisy, [](Pal8 p) { return p != 100; });
  EXPECT_NEAR(static_cast<double>(changed) / frame.size, 0.25, 0.02);
}

TEST_F(Noise_effect, gives_the_same_picture_on_any_number_of_threads) {
  const Image frame = test_picture(320, 200);
  for (cr<Str> type : Strs{"1", "3"}) {
    const auto noise_on = [&](int threads) {
      // Both runs start from the same seed, so noise that depended on how the rows are shared out
      // among threads would show as a difference.
      set_rnd_seed(11);
      const auto effect = effect_of("noise", {{"type", type}, {"chance", "1"}});
      return on_threads(threads, [&] { return rows_of(applied(*effect, frame)); });
    };
    EXPECT_EQ(noise_on(1), noise_on(8)) << type;
  }
}

// Pixels shown in one frame of 8, as '#'.
Str shown(epge::Base& effect, int count) {
  // Only the count is replaced; the start of the window lives on in the effect, so the results of
  // successive calls depend on their order.
  param_of(effect, "pixels_per_frame")->set_value(std::to_string(count));
  return ink_rows(applied(effect, Image(8, 1, Pal8::white)))[0];
}

TEST_F(Pixels_per_frame_effect, shows_a_window_that_moves_on_and_wraps) {
  const auto effect = effect_of("pixels per frame");
  // The window starts at 0. Five pixels move it to 5, the next five cover 5, 6, 7, 0, 1 and leave
  // it at 2. After the count of 20 it stands at 22 mod 8 = 6, so the last call shows 6, 7 and 0.
  EXPECT_EQ(shown(*effect, 5), "#####...");
  EXPECT_EQ(shown(*effect, 5), "##...###");
  EXPECT_EQ(shown(*effect, 20), "########"); // starts at 2, moves on to (2 + 20) mod 8
  EXPECT_EQ(shown(*effect, 3), "#.....##");
}

TEST_F(Pixels_per_frame_effect, its_largest_count_leaves_one_canvas_pixel_black) {
  // The canvas has 512 * 384 = 196608 pixels, one more than this count, so the window from 0 stops
  // just before the last one.
  const auto effect = effect_of("pixels per frame", {{"pixels_per_frame", "196607"}});
  const Image frame = applied(*effect, Image(512, 384, Pal8::white));
  EXPECT_EQ(std::ranges::count(frame, Pal8(Pal8::black)), 1);
  EXPECT_EQ(frame[frame.size - 1], Pal8::black);
}

TEST_F(Pixels_per_frame_effect, counts_from_the_file_stay_inside_the_frame) {
  const auto effect = effect_of("pixels per frame");
  EXPECT_EQ(shown(*effect, 0), "#......."); // below 1 acts as 1
  EXPECT_EQ(shown(*effect, -5), ".#......");
  EXPECT_EQ(shown(*effect, std::numeric_limits<int>::min()), "..#.....");
  // The sum 3 + 2147483647 does not fit in an int. Its true value 2147483650 leaves 2 mod 8, where
  // the next call must start.
  EXPECT_EQ(shown(*effect, std::numeric_limits<int>::max()), "########"); // from 3 on to 2
  EXPECT_EQ(shown(*effect, 1), "..#.....");
}

TEST_F(Pixels_per_frame_effect, does_nothing_to_an_empty_frame) {
  const auto effect = effect_of("pixels per frame");
  Image empty;
  // An empty frame has size 0, by which the position cannot be wrapped. The call must return with
  // the window still at 0, as the next one shows.
  effect->apply(empty);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(shown(*effect, 2), "##......");
}

} // namespace
