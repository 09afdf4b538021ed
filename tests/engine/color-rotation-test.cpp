// Colour rotation and epilepsy: the raw index of every pixel combined with one byte per frame.
#include "engine/epge-support.hpp"
#include "support/pictures.hpp"
#include "util/math/random.hpp"

namespace {

using Color_rotation_effect = Epge_test;
using Epilepsy_effect = Epge_test;

// Holds the first and last index of both ramps, some values between them, and 255, so that
// carries, wrapping and limits show up in the expected rows.
const Rows picture{{0, 1, 100, 222}, {223, 240, 254, 255}};

// The time step after which the phase of a rotation at speed 1 is `phase`.
Delta_time dt_for_phase(double phase) { return phase / (255.0 * 60); }

TEST_F(Color_rotation_effect, starts_at_byte_0_in_every_mode) {
  // Byte 0 splits the modes into three groups: 0, 2 and 4 leave the picture as it is, 1, 3 and 5
  // turn it to 0, and 6 takes the truncated mean with 0, so 223 becomes 111 and 255 becomes 127.
  const std::pair<int, Rows> cases[]{
      {0, picture},
      {1, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {2, picture},
      {3, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {4, picture},
      {5, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {6, {{0, 0, 50, 111}, {111, 120, 127, 127}}},
  };
  for (const auto& [mode, expected] : cases) {
    const auto effect = effect_of("color_rotation", {{"mode", std::to_string(mode)}});
    EXPECT_EQ(rows_of(applied(*effect, image_of(picture))), expected) << mode;
  }
}

TEST_F(Color_rotation_effect, the_phase_runs_with_time_and_rounds_half_away_from_zero) {
  // No mode is set, and the effect then combines by XOR, so a pixel of index 0 shows the byte
  // itself. The effect keeps its phase between calls and the steps add up: 100, then 154.6, then
  // 254.6. The calls therefore depend on their order.
  const auto effect = effect_of("color_rotation", {{"speed", "1"}});
  EXPECT_EQ(rows_of(applied(*effect, Image(1, 1, 0), dt_for_phase(100))), Rows{{100}});
  EXPECT_EQ(rows_of(applied(*effect, Image(1, 1, 0), 0)), Rows{{100}}); // dt 0 keeps it
  EXPECT_EQ(rows_of(applied(*effect, Image(1, 1, 0), dt_for_phase(54.6))), Rows{{155}});
  // 254.6 rounds to 255, which XOR turns into the complement of every index.
  EXPECT_EQ(rows_of(applied(*effect, Image(1, 1, 0), dt_for_phase(100))), Rows{{255}});
  EXPECT_EQ(rows_of(applied(*effect, image_of({{0, 223}}))), (Rows{{255, 32}}));
}

TEST_F(Color_rotation_effect, other_modes_act_as_xor) {
  for (cr<Str> mode : Strs{"7", "9", "-1"}) {
    const auto effect = effect_of("color_rotation", {{"mode", mode}, {"speed", "1"}});
    EXPECT_EQ(rows_of(applied(*effect, image_of({{0, 255, 15}}), dt_for_phase(10))),
              (Rows{{10, 245, 5}}))
        << mode;
  }
}

TEST_F(Color_rotation_effect, a_phase_that_is_no_number_starts_again_from_0) {
  // 1e308 times 1e10 overflows to infinity, which has no byte; the frame is drawn with byte 0.
  const auto effect = effect_of("color_rotation", {{"speed", "1e308"}});
  EXPECT_EQ(rows_of(applied(*effect, image_of(picture), 1e10)), picture); // infinite
  EXPECT_EQ(rows_of(applied(*effect, image_of(picture), 0)), picture);
  param_of(*effect, "speed")->set_value("1");
  // A phase still infinite would not yield 7 here, so this shows that it was set back to 0 and
  // counts on normally.
  EXPECT_EQ(rows_of(applied(*effect, Image(1, 1, 0), dt_for_phase(7))), Rows{{7}});
}

TEST_F(Epilepsy_effect, draws_one_byte_per_frame_and_combines_by_its_own_table) {
  // The results are bytes that wrap: in mode 3, 100 + 200 = 300 becomes 44, and in mode 4, 222 * 3
  // = 666 becomes 154. Mode 7 takes the mean, which is mode 6 in the rotation, so mode numbers do
  // not carry over between the two effects. Mode 8 acts like mode 0.
  const std::tuple<int, std::uint8_t, Rows> cases[]{
      {0, 0x0F, {{15, 14, 107, 209}, {208, 255, 241, 240}}},
      {1, 0x0F, {{0, 1, 4, 14}, {15, 0, 14, 15}}},
      {2, 0x0F, {{15, 15, 111, 223}, {223, 255, 255, 255}}},
      {3, 200, {{200, 201, 44, 166}, {167, 184, 198, 199}}},
      {4, 3, {{0, 3, 44, 154}, {157, 208, 250, 253}}},
      {5, 100, {{100, 100, 100, 222}, {223, 240, 254, 255}}},
      {6, 100, {{0, 1, 100, 100}, {100, 100, 100, 100}}},
      {7, 100, {{50, 50, 100, 161}, {161, 170, 177, 177}}},
      {8, 0x0F, {{15, 14, 107, 209}, {208, 255, 241, 240}}},
  };
  for (const auto& [mode, byte, expected] : cases) {
    const auto effect = effect_of("epilepsy", {{"mode", std::to_string(mode)}});
    // Seeded anew for each case directly before the frame, since the frame takes the next byte
    // from the shared generator.
    seed_for_fast_byte(byte);
    EXPECT_EQ(rows_of(applied(*effect, image_of(picture))), expected) << mode;
  }
}

TEST_F(Epilepsy_effect, two_in_a_list_draw_one_byte_each_in_their_order) {
  set_rnd_seed(77);
  // The two declarators are evaluated from left to right, so first really is the earlier draw.
  const std::uint8_t first = rndu_fast(), second = rndu_fast();
  set_rnd_seed(77);
  // Making an effect must not draw a byte: both are made after the seeding, and the first frame
  // still gets the first one.
  const auto a = effect_of("epilepsy", {{"mode", "0"}});
  const auto b = effect_of("epilepsy", {{"mode", "0"}});
  EXPECT_EQ(rows_of(applied(*a, Image(1, 1, 0))), Rows{{first}});
  EXPECT_EQ(rows_of(applied(*b, Image(1, 1, 0))), Rows{{second}});
}

} // namespace
