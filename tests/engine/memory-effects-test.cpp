// Fading and interlacer: effects that remember earlier frames.
#include "engine/epge-support.hpp"
#include "support/pictures.hpp"

namespace {

using Fading_effect = Epge_test;
using Interlacer_effect = Epge_test;
using testing::Each;

// The one pixel that each frame of `inputs` becomes.
std::vector<int> outputs(epge::Base& effect, cr<std::vector<int>> inputs) {
  // All inputs pass through the same effect object, so each output depends on the frames before
  // it.
  std::vector<int> pixels;
  for (const int input : inputs)
    pixels.push_back(applied(effect, Image(1, 1, input))[0]);
  return pixels;
}

TEST_F(Fading_effect, bright_trails_fade_and_dark_trails_brighten) {
  const auto brighter = effect_of("fading", {{"mode", "1"}, {"power", "0.8"}});
  // From 177 the trail loses 45 a frame, 132, 87, 42, and then stops at 0 instead of going below.
  EXPECT_THAT(outputs(*brighter, {255, 0, 0, 0, 0, 0}), ElementsAre(255, 177, 132, 87, 42, 0));
  const auto darker = effect_of("fading", {{"mode", "2"}, {"power", "0.99"}});
  // Mode 2 is the reverse: a dark trail under white frames rises by 2 a frame at this power.
  EXPECT_THAT(outputs(*darker, {0, 255, 255, 255}), ElementsAre(0, 2, 4, 6));
}

TEST_F(Fading_effect, keeps_the_ramp_of_the_current_pixel) {
  const auto averaging = effect_of("fading", {{"mode", "0"}, {"power", "0.8"}});
  // Brightness may change, but red inputs such as 224 and 227 give results that are still in the
  // red range, 231 and 254.
  EXPECT_EQ(rows_of(applied(*averaging, image_of({{15, 222, 100, 224, 227, 254, 255}}))),
            (Rows{{14, 255, 100, 231, 254, 254, 255}}));
  // A red pixel after a grey trail: every brightness from 31/254 up is the top of the red ramp.
  for (const auto& [grey, red] : {std::pair{30, 253}, {31, 254}, {200, 254}}) {
    // A new effect for each pair, as the trail of the previous pair would still be remembered.
    const auto brighter = effect_of("fading", {{"mode", "1"}, {"power", "0.99"}});
    EXPECT_EQ(outputs(*brighter, {grey, 223})[1], red) << grey;
  }
}

TEST_F(Fading_effect, starts_again_from_a_frame_of_another_size) {
  const auto brighter = effect_of("fading");
  EXPECT_EQ(rows_of(applied(*brighter, Image(1, 1, 255))), Rows{{255}});
  // The white frame before would have left a trail of 177 in the first pixel; 0 shows that the
  // memory was dropped.
  EXPECT_EQ(rows_of(applied(*brighter, Image(2, 1, 0))), (Rows{{0, 0}}));
  EXPECT_EQ(rows_of(applied(*brighter, Image(1, 1, 255))), Rows{{255}}); // storage never shrinks
  // The size is now unchanged, so the trail of the preceding white frame shows again.
  EXPECT_EQ(rows_of(applied(*brighter, Image(1, 1, 0))), Rows{{177}});
}

TEST_F(Interlacer_effect, with_no_skips_at_all_refreshes_every_second_row) {
  const auto effect = effect_of("interlacer", {{"lines", "0"}, {"column", "0"}});
  EXPECT_THAT(ink_rows(applied(*effect, Image(3, 4, Pal8::white))),
              ElementsAre("###", "...", "###", "..."));
  // With both settings at 0 the effect raises "column" to 1, and the parameter reads back the
  // changed value.
  EXPECT_EQ(param_of(*effect, "column")->get_value(), "1");
  // Frames take turns: this one refreshes rows 1 and 3 with 9 and keeps the older 255 in the
  // others, and the next refreshes rows 0 and 2 again.
  EXPECT_EQ(rows_of(applied(*effect, Image(3, 4, 9))),
            (Rows{{255, 255, 255}, {9, 9, 9}, {255, 255, 255}, {9, 9, 9}}));
  EXPECT_EQ(rows_of(applied(*effect, Image(3, 4, 7))),
            (Rows{{7, 7, 7}, {9, 9, 9}, {7, 7, 7}, {9, 9, 9}}));
}

TEST_F(Interlacer_effect, fills_the_grid_phase_by_phase_and_starts_black_after_a_change) {
  // "lines" skips 2 columns between refreshed pixels and "column" skips 1 row, so the grid has 3 *
  // 2 = 6 phases and the sixth frame is the first to be complete.
  const auto effect = effect_of("interlacer", {{"lines", "2"}, {"column", "1"}});
  const Image white(6, 4, Pal8::white);
  EXPECT_THAT(ink_rows(applied(*effect, white)),
              ElementsAre("#..#..", "......", "#..#..", "......"));
  EXPECT_THAT(ink_rows(applied(*effect, white)),
              ElementsAre("##.##.", "......", "##.##.", "......"));
  for (int frame = 3; frame <= 5; ++frame)
    EXPECT_THAT(ink_rows(applied(*effect, white)), Not(Each(Str("######")))) << frame;
  EXPECT_THAT(ink_rows(applied(*effect, white)), Each(Str("######")));

  // A changed setting drops the filled picture: only the first phase of the new grid, every fourth
  // column, is white.
  param_of(*effect, "lines")->set_value("3");
  EXPECT_THAT(ink_rows(applied(*effect, white)),
              ElementsAre("#...#.", "......", "#...#.", "......"));
}

TEST_F(Interlacer_effect, settings_from_the_file_and_new_frame_sizes_stay_inside) {
  // The largest int must not overflow when the step is one more than the skip. Only the first
  // column or row is then refreshed and the rest stays black.
  const std::tuple<Str, Str, Strs> cases[]{
      {"-1", "-1", {"####", "####", "####"}}, // a negative setting acts as 0
      {"2147483647", "-5", {"#...", "#...", "#..."}},
      {"-7", "2147483647", {"####", "....", "...."}},
  };
  for (const auto& [lines, column, expected] : cases) {
    const auto effect = effect_of("interlacer", {{"lines", lines}, {"column", column}});
    EXPECT_EQ(ink_rows(applied(*effect, Image(4, 3, Pal8::white))), expected) << lines << column;
  }
  const auto effect = effect_of("interlacer");
  applied(*effect, Image(4, 3, Pal8::white));
  // The second frame of one size would refresh rows 1 and 3; starting with row 0 shows that the
  // phase was reset.
  EXPECT_THAT(ink_rows(applied(*effect, Image(6, 5, Pal8::white))), // a larger frame starts anew
              ElementsAre("######", "......", "######", "......", "######"));
}

} // namespace
