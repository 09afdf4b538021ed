// Fast dither: error diffusion along the pixel stream.
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/pictures.hpp"

namespace {

using Fast_dither_effect = Epge_test;
using testing::Each;

std::vector<int> dithered(epge::Base& effect, cr<std::vector<int>> pixels) {
  return rows_of(applied(effect, image_of({pixels})))[0];
}

TEST_F(Fast_dither_effect, spreads_the_error_to_the_next_pixel) {
  const auto effect = effect_of("fast_dither");
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));
  EXPECT_THAT(dithered(*effect, std::vector(8, 55)), ElementsAre(0, 0, 255, 0, 0, 0, 255, 0));
  EXPECT_THAT(dithered(*effect, {222, 0}), ElementsAre(255, 0));
  EXPECT_THAT(dithered(*effect, {0, 222}), ElementsAre(0, 255));
  EXPECT_THAT(dithered(*effect, {254, 223, 223}), ElementsAre(255, 0, 0)); // red by brightness
  EXPECT_THAT(dithered(*effect, {223, 254, 0}), ElementsAre(0, 255, 0));
  EXPECT_THAT(dithered(*effect_of("fast_dither", {{"mode", "7"}}), std::vector(6, 111)),
              ElementsAre(0, 255, 0, 255, 0, 215));
}

TEST_F(Fast_dither_effect, flips_the_sign_of_the_error_every_frame_in_modes_2_and_4) {
  const auto effect = effect_of("fast_dither", {{"mode", "2"}});
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), Each(0));
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));
  EXPECT_THAT(dithered(*effect, {77}), ElementsAre(77)); // tiny frames still flip
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));

  const auto four = effect_of("fast_dither", {{"mode", "4"}});
  const auto plain_four = effect_of("fast_dither", {{"mode", "3"}});
  EXPECT_NE(dithered(*four, std::vector(8, 111)), dithered(*plain_four, std::vector(8, 111)));
  EXPECT_EQ(dithered(*four, std::vector(8, 111)), dithered(*plain_four, std::vector(8, 111)));
}

TEST_F(Fast_dither_effect, splits_the_error_over_four_pixels_in_mode_3) {
  const auto effect = effect_of("fast_dither", {{"mode", "3"}});
  EXPECT_THAT(dithered(*effect, std::vector(8, 111)),
              ElementsAre(0, 255, 0, 255, 102, 103, 108, 107));
}

TEST_F(Fast_dither_effect, works_on_the_indices_through_the_add_table_in_mode_0) {
  const auto effect = effect_of("fast_dither", {{"mode", "0"}});
  const int carried = blend_add_safe(100, 50, 0);
  const int last = blend_add_safe(carried >= 128 ? 0 : carried, 9, 0);
  EXPECT_THAT(dithered(*effect, {100, 50, 9}), ElementsAre(0, carried >= 128 ? 255 : 0, last));
  EXPECT_THAT(dithered(*effect, {200, 0}), ElementsAre(255, blend_add_safe(0, 0, 0)));
}

TEST_F(Fast_dither_effect, leaves_frames_too_short_for_its_mode) {
  for (const auto& [mode, length] : {std::pair{"0", 1}, {"1", 1}, {"2", 1}, {"3", 4}, {"4", 4}}) {
    const auto effect = effect_of("fast_dither", {{"mode", mode}});
    const std::vector<int> pixels(length, 130);
    EXPECT_EQ(dithered(*effect, pixels), pixels) << mode;
  }
}

} // namespace
