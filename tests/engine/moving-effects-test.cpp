// Mirror, shaker and stretch: effects that move parts of the frame.
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "support/pictures.hpp"
#include "util/math/random.hpp"

namespace {

using Mirror_effect = Epge_test;
using Shaker_effect = Epge_test;
using Stretch_effect = Epge_test;

// The vertical flag swaps left and right, the horizontal flag swaps top and bottom, and rotate is
// a half turn, which equals both flips together. So both flags without rotate give `turned`, all
// three give the picture back, and vertical with rotate leaves only the top to bottom flip.
TEST_F(Mirror_effect, flips_and_turns_by_its_flags_in_order) {
  const Rows picture{{1, 2, 3}, {4, 5, 6}};
  const Rows flipped_x{{3, 2, 1}, {6, 5, 4}}, flipped_y{{4, 5, 6}, {1, 2, 3}},
      turned{{6, 5, 4}, {3, 2, 1}};
  const std::tuple<Str, Str, Str, Rows> cases[]{
      {"disabled", "disabled", "disabled", picture},
      {"enabled", "disabled", "disabled", flipped_x},
      {"disabled", "enabled", "disabled", flipped_y},
      {"disabled", "disabled", "enabled", turned},
      {"enabled", "enabled", "disabled", turned},
      {"enabled", "enabled", "enabled", picture},
      {"enabled", "disabled", "enabled", flipped_y},
  };
  for (const auto& [vertical, horizontal, rotate, expected] : cases) {
    const auto effect = effect_of(
        "mirror", {{"vertical", vertical}, {"horizontal", horizontal}, {"rotate", rotate}});
    EXPECT_EQ(rows_of(applied(*effect, image_of(picture))), expected)
        << vertical << horizontal << rotate;
  }
  // Built with no parameters, the effect flips left to right, so vertical is on by default.
  EXPECT_EQ(rows_of(applied(*effect_of("mirror"), image_of({{1, 2}, {3, 4}, {5, 6}}))),
            (Rows{{2, 1}, {4, 3}, {6, 5}}));
}

TEST_F(Mirror_effect, turns_rows_of_any_width) {
  // Three rows leave a middle row that stays in place and is only reversed; width 1 makes
  // reversing a row do nothing.
  for (const int w : {1, 8, 19, 512}) {
    const Image picture = test_picture(w, 3);
    Rows turned = rows_of(picture);
    std::ranges::reverse(turned);
    for (auto& row : turned)
      std::ranges::reverse(row);
    // Vertical is turned off by hand because its default would add a flip to the half turn.
    const auto effect = effect_of("mirror", {{"vertical", "disabled"}, {"rotate", "enabled"}});
    EXPECT_EQ(rows_of(applied(*effect, picture)), turned) << w;
  }
}

// What the shaker should make of the frame: the copy at the floored draws, dy first.
Image shaken(cr<Image> frame, real offset, blend_pf blend) {
  // Two statements fix the order of the draws. Swapping them, or drawing inside the braces of the
  // position, would tie the helper to another order than the one the effect must keep.
  const real dy = rndr_fast_range(-offset, offset);
  const real dx = rndr_fast_range(-offset, offset);
  Image result = frame;
  insert(result, frame, {dx, dy}, blend);
  return result;
}

TEST_F(Shaker_effect, blends_a_copy_shifted_by_two_draws_vertical_first) {
  const Image frame = test_picture(40, 30);
  // Modes 9 and -3 name no blend of their own and must paste like mode 0.
  const std::tuple<Str, blend_pf> cases[]{
      {"0", blend_past}, {"4", blend_max}, {"8", blend_xor}, {"9", blend_past}, {"-3", blend_past}};
  for (const auto& [mode, blend] : cases) {
    const auto effect = effect_of("shaker", {{"offset", "6.5"}, {"blend_mode", mode}});
    // The effect is built before seeding, so nothing its construction draws can shift the
    // sequence. The same seed is set again before the effect runs, which gives it the two numbers
    // that `shaken` used.
    set_rnd_seed(21);
    const Image expected = shaken(frame, 6.5, blend);
    set_rnd_seed(21);
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(expected)) << mode;
  }
}

// Draws within -0.1 .. 0.1 floor to -1 or 0, never to 1, so four placements exist. Comparing whole
// sets fails both on a placement that is missing after 40 seeds and on one that should not occur.
TEST_F(Shaker_effect, a_small_offset_moves_the_copy_at_most_one_pixel_up_or_left) {
  const Image frame = test_picture(8, 8);
  const auto effect = effect_of("shaker", {{"offset", "0.1"}});
  std::set<Rows> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    set_rnd_seed(seed);
    seen.insert(rows_of(applied(*effect, frame)));
  }
  std::set<Rows> possible;
  for (const int dx : {-1, 0})
    for (const int dy : {-1, 0}) {
      // The copy goes over the frame itself, so a column or row it uncovers keeps its old pixels:
      // with dx = -1 column 7 stays as it was.
      Image moved = frame;
      insert_fast(moved, frame, Vec(dx, dy));
      possible.insert(rows_of(moved));
    }
  EXPECT_EQ(seen, possible);
}

TEST_F(Shaker_effect, no_offset_leaves_the_frame_and_the_generator_alone) {
  const Image frame = test_picture(8, 8);
  set_rnd_seed(2);
  // The first number after seed 2 is noted and the generator wound back. If the effect drew even
  // one number, the last check would meet a later one.
  const real next = rndr_fast();
  set_rnd_seed(2);
  EXPECT_EQ(rows_of(applied(*effect_of("shaker", {{"offset", "0"}}), frame)), rows_of(frame));
  EXPECT_EQ(rndr_fast(), next);
}

// Each value is 10 * row + column + 1, so a moved pixel tells where it came from.
const Rows ramp_rows{{1, 2, 3, 4, 5, 6},
                     {11, 12, 13, 14, 15, 16},
                     {21, 22, 23, 24, 25, 26},
                     {31, 32, 33, 34, 35, 36}};

// Mode 1 moves odd columns up or down; modes 0 and 5 move odd rows sideways. Shift 2 carries 11
// from column 0 to column 2, while columns 0 and 1, which no pixel reaches, keep 11 and 12. Shift
// -3 in mode 1 lifts 32 from row 3 to row 0 and leaves rows 1 to 3 alone.
TEST_F(Stretch_effect, moves_odd_rows_or_columns_and_keeps_what_nothing_reaches) {
  const std::tuple<Str, Str, Rows> cases[]{
      {"2",
       "0",
       {{1, 2, 3, 4, 5, 6},
        {11, 12, 11, 12, 13, 14},
        {21, 22, 23, 24, 25, 26},
        {31, 32, 31, 32, 33, 34}}},
      {"-1",
       "5",
       {{1, 2, 3, 4, 5, 6},
        {12, 13, 14, 15, 16, 16},
        {21, 22, 23, 24, 25, 26},
        {32, 33, 34, 35, 36, 36}}},
      {"1",
       "1",
       {{1, 2, 3, 4, 5, 6},
        {11, 2, 13, 4, 15, 6},
        {21, 12, 23, 14, 25, 16},
        {31, 22, 33, 24, 35, 26}}},
      {"-3",
       "1",
       {{1, 32, 3, 34, 5, 36},
        {11, 12, 13, 14, 15, 16},
        {21, 22, 23, 24, 25, 26},
        {31, 32, 33, 34, 35, 36}}},
      {"6", "0", ramp_rows}, // a whole line or more moves nothing
      {"4", "1", ramp_rows},
      {"-2147483648", "0", ramp_rows},
      {"0", "0", ramp_rows},
  };
  // The shift -2147483648 has no positive counterpart in int, so its length cannot be found by
  // plain negation.
  for (const auto& [shift, mode, expected] : cases) {
    const auto effect = effect_of("stretch", {{"shift", shift}, {"mode", mode}});
    EXPECT_EQ(rows_of(applied(*effect, image_of(ramp_rows))), expected) << shift << " " << mode;
  }
}

TEST_F(Stretch_effect, the_full_shift_of_32_leaves_the_end_of_each_odd_row) {
  Image frame(64, 2);
  for (int x = 0; x < 64; ++x)
    frame(x, 0) = frame(x, 1) = x;
  const Image moved = applied(*effect_of("stretch", {{"shift", "-32"}}), frame);
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(moved(x, 0), x);
    // Row 1 takes its pixels from 32 places to the right: x = 0 shows 32 and x = 31 shows 63. From
    // x = 32 on the source would lie past the end, so the old values stay.
    EXPECT_EQ(moved(x, 1), x < 32 ? x + 32 : x);
  }
}

// The shift of a random stretch of at most 3, found from where the second row's pixel 5 of
// 0 .. 10 went.
int random_shift(epge::Base& effect) {
  Image frame(11, 2);
  for (int x = 0; x < 11; ++x)
    frame(x, 1) = x;
  const Image moved = applied(effect, frame);
  const Pal8* row = moved.row(1);
  // A shift of at most 3 puts the 5 at index 2 to 8, inside the row. The pixels kept at an edge
  // are 0 .. 2 or 8 .. 10, so 5 occurs once. Found at index 2, it means 2 - 5 = -3.
  return static_cast<int>(std::find(row, row + 11, Pal8(5)) - row) - 5;
}

TEST_F(Stretch_effect, a_random_shift_is_drawn_every_frame_up_to_the_set_one) {
  set_rnd_seed(8);
  const auto effect = effect_of("stretch", {{"shift", "1"}, {"random", "enabled"}});
  // One effect object runs 60 times, so a shift drawn once at construction would give a set of one
  // value.
  std::set<int> shifts;
  for (int frame = 0; frame < 60; ++frame)
    shifts.insert(random_shift(*effect));
  EXPECT_THAT(shifts, ElementsAre(-1, 0, 1));

  // b = rndu_fast() mod (|shift| + 1), then an odd byte makes it negative.
  set_rnd_seed(9);
  // The set shift is -3, so the modulus is |-3| + 1 = 4 and b is 0 .. 3; b = 2 with an odd byte
  // gives -2. The sign of the setting itself plays no part.
  const auto b = static_cast<int>(rndu_fast() % 4);
  const int expected = rndb_fast() % 2 == 1 ? -b : b;
  set_rnd_seed(9);
  EXPECT_EQ(random_shift(*effect_of("stretch", {{"shift", "-3"}, {"random", "enabled"}})),
            expected);
}

TEST_F(Stretch_effect, the_largest_random_shift_from_the_file_stays_defined) {
  set_rnd_seed(4);
  // Here |shift| + 1 is 2147483649, more than an int holds. A drawn shift of 6 or more moves
  // nothing in rows of six, which is what the ten frames from this seed must show.
  const auto effect = effect_of("stretch", {{"shift", "-2147483648"}, {"random", "enabled"}});
  for (int frame = 0; frame < 10; ++frame)
    EXPECT_EQ(rows_of(applied(*effect, image_of(ramp_rows))), ramp_rows);
}

} // namespace
