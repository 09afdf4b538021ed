// Fast dither: error diffusion along the pixel stream.
#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/random-drawing.hpp"
#include "support/pictures.hpp"

namespace {

using Fast_dither_effect = Epge_test;
using testing::Each;

// Runs the pixels through the effect as a frame one row high. The effect is passed by reference
// because some modes remember a sign between calls.
std::vector<int> dithered(epge::Base& effect, cr<std::vector<int>> pixels) {
  return rows_of(applied(effect, image_of({pixels})))[0];
}

TEST_F(Fast_dither_effect, spreads_the_error_to_the_next_pixel) {
  const auto effect = effect_of("fast_dither");
  // Index 111 has brightness 127, which is dark: it becomes 0 and carries 127. The next pixel has
  // 254, becomes 255 and carries about -2. The last pixel only receives error and is not
  // quantised, hence 215.
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));
  EXPECT_THAT(dithered(*effect, std::vector(8, 55)), ElementsAre(0, 0, 255, 0, 0, 0, 255, 0));
  EXPECT_THAT(dithered(*effect, {222, 0}), ElementsAre(255, 0));
  EXPECT_THAT(dithered(*effect, {0, 222}), ElementsAre(0, 255));
  EXPECT_THAT(dithered(*effect, {254, 223, 223}), ElementsAre(255, 0, 0)); // red by brightness
  EXPECT_THAT(dithered(*effect, {223, 254, 0}), ElementsAre(0, 255, 0));
  // A mode outside the range draws like mode 1.
  EXPECT_THAT(dithered(*effect_of("fast_dither", {{"mode", "7"}}), std::vector(6, 111)),
              ElementsAre(0, 255, 0, 255, 0, 215));
}

TEST_F(Fast_dither_effect, flips_the_sign_of_the_error_every_frame_in_modes_2_and_4) {
  const auto effect = effect_of("fast_dither", {{"mode", "2"}});
  // The first frame has the negative sign: 127 - 127 leaves 0 for the second pixel.
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), Each(0));
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));
  // This third frame is too short to change, but it uses up a negative turn. Otherwise the next
  // frame would come out as zeros.
  EXPECT_THAT(dithered(*effect, {77}), ElementsAre(77)); // tiny frames still flip
  EXPECT_THAT(dithered(*effect, std::vector(6, 111)), ElementsAre(0, 255, 0, 255, 0, 215));

  const auto four = effect_of("fast_dither", {{"mode", "4"}});
  const auto plain_four = effect_of("fast_dither", {{"mode", "3"}});
  // Mode 4 matches mode 3 only on its second frame, when the sign is positive.
  EXPECT_NE(dithered(*four, std::vector(8, 111)), dithered(*plain_four, std::vector(8, 111)));
  EXPECT_EQ(dithered(*four, std::vector(8, 111)), dithered(*plain_four, std::vector(8, 111)));
}

TEST_F(Fast_dither_effect, splits_the_error_over_four_pixels_in_mode_3) {
  const auto effect = effect_of("fast_dither", {{"mode", "3"}});
  // The last four pixels receive error but have no four successors, so they stay unquantised.
  EXPECT_THAT(dithered(*effect, std::vector(8, 111)),
              ElementsAre(0, 255, 0, 255, 102, 103, 108, 107));
}

TEST_F(Fast_dither_effect, works_on_the_indices_through_the_add_table_in_mode_0) {
  const auto effect = effect_of("fast_dither", {{"mode", "0"}});
  const int carried = blend_add_safe(100, 50, 0);
  // From 128 up a pixel turns 255 and carries nothing; below that it turns 0 and carries its whole
  // index.
  const int last = blend_add_safe(carried >= 128 ? 0 : carried, 9, 0);
  EXPECT_THAT(dithered(*effect, {100, 50, 9}), ElementsAre(0, carried >= 128 ? 255 : 0, last));
  EXPECT_THAT(dithered(*effect, {200, 0}), ElementsAre(255, blend_add_safe(0, 0, 0)));
}

// Modes 1 and 2 written straight from their rule: quantise the pixel, carry h × (b − h × l) into
// the next one.
void reference_to_next(Image& frame, int h) {
  std::array<int, 256> level{}, bright{};
  for (int i = 0; i < 256; ++i) {
    level[i] = pal8_brightness[i] > 0.5f ? 255 : 0;
    bright[i] = static_cast<int>(static_cast<double>(pal8_brightness[i]) * 255.0);
  }
  const auto to_index = [](int v) -> Pal8 {
    // Brightness goes back to an index: 0 and 255 stay, the rest scales down, so 127 gives 110.
    v = std::clamp(v, 0, 255);
    if (v == 0 || v == 255)
      return v;
    return static_cast<int>(static_cast<real>(v / 255.0) * 222);
  };
  // Stops one short, so the last pixel is never quantised. Row ends are ignored.
  for (int i = 0; i + 1 < frame.size; ++i) {
    // Both are read before the pixel is overwritten.
    const int b = bright[frame[i]], l = level[frame[i]];
    frame[i] = to_index(l);
    frame[i + 1] = to_index(h * (b - h * l) + bright[frame[i + 1]]);
  }
}

TEST_F(Fast_dither_effect, carries_the_error_as_its_rule_says_on_random_frames) {
  Random_drawing random(50);
  for (const Veci size : {Veci(512, 384), Veci(1, 2), Veci(3, 1), Veci(37, 19)}) {
    const Image picture = random.picture(size.x, size.y);
    for (const auto& [mode, signs] :
         {std::pair{"1", std::vector{1, 1}}, {"7", {1}}, {"2", {-1, 1, -1}}}) {
      // Made outside the sign loop, so that mode 2 carries its sign from frame to frame.
      const auto effect = effect_of("fast_dither", {{"mode", mode}});
      for (const int h : signs) {
        Image expected = picture;
        reference_to_next(expected, h);
        EXPECT_EQ(applied(*effect, picture).pixels, expected.pixels)
            << size.x << "x" << size.y << " mode " << mode << " sign " << h;
      }
    }
  }
}

TEST_F(Fast_dither_effect, leaves_frames_too_short_for_its_mode) {
  // These are the greatest lengths left alone: one pixel more and the first would have enough
  // successors to take its error.
  for (const auto& [mode, length] : {std::pair{"0", 1}, {"1", 1}, {"2", 1}, {"3", 4}, {"4", 4}}) {
    const auto effect = effect_of("fast_dither", {{"mode", mode}});
    const std::vector<int> pixels(length, 130);
    EXPECT_EQ(dithered(*effect, pixels), pixels) << mode;
  }
}

} // namespace
