// Pixelate and shuffler: effects that treat the frame as a grid of blocks.
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "engine/timing.hpp"
#include "support/pictures.hpp"

namespace {

using Pixelate_effect = Epge_test;
using Shuffler_effect = Epge_test;

TEST_F(Pixelate_effect, merges_each_cell_by_its_mode) {
  // Two cells of 2 by 2, the block size when none is set. In the left one a plain choice of pixel,
  // maximum and average give different results.
  const Image frame = image_of({{0, 222, 1, 2}, {222, 0, 3, 4}});
  // The average goes through the lookup table, first within each row and then between the two
  // results. The order is kept because rounding in the table may depend on it.
  const Pal8 average =
      pair_lookup(table_avr, pair_lookup(table_avr, 0, 222), pair_lookup(table_avr, 222, 0));
  const Pal8 right_average =
      pair_lookup(table_avr, pair_lookup(table_avr, 1, 2), pair_lookup(table_avr, 3, 4));
  const Pal8 right_max =
      pair_lookup(table_max, pair_lookup(table_max, 1, 2), pair_lookup(table_max, 3, 4));
  // Mode 1 averages and mode 2 takes the maximum, while 0 and 3 both take the top left pixel of
  // the cell.
  const std::pair<Str, Rows> cases[]{
      {"1",
       {{average, average, right_average, right_average},
        {average, average, right_average, right_average}}},
      {"2", {{222, 222, right_max, right_max}, {222, 222, right_max, right_max}}},
      {"0", {{0, 0, 1, 1}, {0, 0, 1, 1}}},
      {"3", {{0, 0, 1, 1}, {0, 0, 1, 1}}},
  };
  for (const auto& [mode, expected] : cases)
    EXPECT_EQ(rows_of(applied(*effect_of("pixelate", {{"mode", mode}}), frame)), expected) << mode;
}

TEST_F(Pixelate_effect, a_cell_cut_by_the_edge_merges_what_it_has) {
  const Image frame = image_of({{10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
  const auto avr = [](int a, int b) { return int{pair_lookup(table_avr, a, b)}; };
  // In a 3 by 3 frame the right column has cells one pixel wide, the bottom row cells one pixel
  // high, and the corner is 90 alone. Missing pixels are left out and not counted as 0.
  const int cell = avr(avr(10, 20), avr(40, 50)), column = avr(30, 60), row = avr(70, 80);
  EXPECT_EQ(rows_of(applied(*effect_of("pixelate"), frame)),
            (Rows{{cell, cell, column}, {cell, cell, column}, {row, row, 90}}));
  EXPECT_EQ(rows_of(applied(*effect_of("pixelate", {{"mode", "0"}}), frame)),
            (Rows{{10, 10, 30}, {10, 10, 30}, {70, 70, 90}}));
}

// The shuffler's picture with its settings, as the steps give it.
Image shuffled(cr<Image> frame, int bs, std::int32_t base, int style, bool rotation,
               bool shuffling) {
  Image result = frame;
  // One more than the whole blocks, to cover a remainder: 512 / 55 + 1 = 10 columns. When the size
  // divides evenly, the last column or row lies wholly outside the frame.
  const int cols = frame.w / bs + 1, rows = frame.h / bs + 1;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The products can exceed 32 bits, and unsigned arithmetic wraps where signed overflow would
      // be undefined. The result is made signed before the shift, so the sign is kept.
      const auto b = static_cast<std::uint32_t>(base);
      const std::int32_t v =
          style == 2   ? static_cast<std::int32_t>(b ^ std::uint32_t(c * r)) >> 5
          : style == 3 ? static_cast<std::int32_t>(b * std::uint32_t(r ^ c)) >> 7
                       : static_cast<std::int32_t>(b * std::uint32_t((c >> 4) ^ (r >> 5))) >> 7;
      // Zero makes c ^ m equal to c, so with shuffling off each block returns to its own place and
      // may only turn.
      const std::int32_t m = shuffling ? v : 0;
      // Blocks are cut from the untouched frame and not from the result, so earlier moves do not
      // feed into later ones. Parts beyond the edge are filled by mirroring.
      const Image block = cut(frame, {c * bs, r * bs, bs, bs}, Image_get_mode::mirror);
      // The low two bits choose 0 to 3 quarter turns. Several blocks may share a target, in which
      // case the later one wins, so the loop order matters. A negative m gives a remainder of 0 or
      // less, which puts the block at or before the left and top edges.
      insert_fast(result, rotate_90(block, rotation ? v & 3 : 0),
                  Vec((c ^ m) % cols * bs, (r ^ m) % rows * bs));
    }
  return result;
}

TEST_F(Shuffler_effect, cuts_turns_and_moves_blocks_by_the_base_number) {
  const Image frame = test_picture(512, 384);
  // At the default speed 1000 ticks add 120 to the seed: 97997 becomes 98117, and -5000000 becomes
  // -4999880.
  ryx::tick_count = 1000;
  // Settings, then the block size, base, style, rotation and shuffling they should lead to. A
  // speed of 1e12 exceeds 32 bits and is expected to end at INT32_MIN; a block size of 0 is raised
  // to 2.
  const std::tuple<Settings, int, std::int32_t, int, bool, bool> cases[]{
      {{}, 55, 97997 + 120, 2, true, true},
      {{{"randomization_style", "3"}, {"block_size", "64"}}, 64, 98117, 3, true, true},
      {{{"randomization_style", "1"}, {"seed", "-5000000"}, {"block_size", "7"}},
       7,
       -4999880,
       1,
       true,
       true},
      {{{"blocks_rotation", "disabled"}, {"randomize_blocks", "disabled"}},
       55,
       97997,
       2,
       false,
       true},
      {{{"blocks_shuffling", "disabled"}, {"randomization_speed", "1e12"}},
       55,
       INT32_MIN,
       2,
       true,
       false},
      {{{"block_size", "0"}, {"randomization_style", "3"}}, 2, 98117, 3, true, true},
  };
  for (const auto& [settings, bs, base, style, rotation, shuffling] : cases) {
    const auto effect = effect_of("shuffler", settings);
    const Image expected = shuffled(frame, bs, base, style, rotation, shuffling);
    EXPECT_EQ(rows_of(applied(*effect, frame)), rows_of(expected)) << bs << " " << base;
    // With "unsafe" enabled and eight threads, the picture must still equal the one built block by
    // block in order.
    param_of(*effect, "unsafe")->set_value("enabled");
    EXPECT_EQ(rows_of(on_threads(8, [&] { return applied(*effect, frame); })), rows_of(expected));
  }
}

TEST_F(Shuffler_effect, leaves_the_frame_when_nothing_moves_or_turns) {
  const Image frame = test_picture(512, 384);
  // Four ways to stand still. With both switches off nothing acts. Style 1 multiplies by (c >> 4)
  // ^ (r >> 5), which is 0 for up to 16 columns and 32 rows; block 33 gives exactly 512 / 33 + 1 =
  // 16. A block of 16385 must leave the frame alone.
  const Settings still[]{
      {{"blocks_rotation", "disabled"}, {"blocks_shuffling", "disabled"}},
      {{"randomization_style", "1"}, {"block_size", "33"}},
      {{"randomization_style", "1"}, {"block_size", "512"}},
      {{"block_size", "16385"}},
  };
  for (cr<Settings> settings : still)
    EXPECT_EQ(rows_of(applied(*effect_of("shuffler", settings), frame)), rows_of(frame));
}

TEST_F(Shuffler_effect, holds_still_without_randomizing_and_drifts_with_it) {
  const Image frame = test_picture(128, 96);
  const auto still =
      effect_of("shuffler", {{"randomize_blocks", "disabled"}, {"block_size", "16"}});
  const auto drifting =
      effect_of("shuffler", {{"block_size", "16"}, {"randomization_speed", "50"}});
  // The same two effect objects run at both times, so the clock is the only thing that changes
  // between their pictures.
  ryx::tick_count = 0;
  const Image first = applied(*still, frame), drifting_first = applied(*drifting, frame);
  ryx::tick_count = 100;
  EXPECT_EQ(rows_of(applied(*still, frame)), rows_of(first));
  EXPECT_NE(rows_of(applied(*drifting, frame)), rows_of(drifting_first));
}

TEST_F(Shuffler_effect, a_block_wholly_outside_is_the_mirrored_frame) {
  const Image frame = test_picture(512, 384);
  // Block 512 makes a 2 × 1 grid; with seed 32 the block value is 1, which swaps the two.
  const auto effect = effect_of("shuffler", {{"block_size", "512"},
                                             {"seed", "32"},
                                             {"randomize_blocks", "disabled"},
                                             {"blocks_rotation", "disabled"}});
  // Block 0 moves to x = 512, out of sight, and the block cut from x = 512 takes its place.
  // Mirroring makes its column 0 show frame column 511.
  const Image swapped = applied(*effect, frame);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 512; ++x)
      ASSERT_EQ(swapped(x, y), frame(511 - x, y)) << x << ", " << y;
}

} // namespace
