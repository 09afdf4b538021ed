/*
 * Checks the steps that turn a sprite and then the whole pipeline made of them. Exact quarter
 * turns, free rotation, threefold magnifying and reducing, and cropping to the visible pixels are
 * first compared with small pictures worked out by hand. rotate_sprite is then measured against
 * the exact turns and repeated on one and on eight threads. Cropping and turning also rewrite the
 * offset passed by reference, so a test that calls them repeatedly starts each call from a fresh
 * offset.
 */
#include "engine/graphic/util/rotation.hpp"

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

// An opaque arrow pointing right, on a transparent border.
Sprite arrow() {
  const Rows rows{
      {0, 0, 0, 0, 0, 0, 0}, {0, 9, 0, 0, 0, 0, 0}, {0, 9, 9, 9, 9, 0, 0}, {0, 9, 9, 9, 9, 9, 0},
      {0, 9, 9, 9, 9, 0, 0}, {0, 9, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
  };
  // Image and mask come from the same rows, so they always have the same size, and a pixel is
  // opaque exactly where the arrow is not 0.
  Image mask = image_of(rows);
  for (Pal8& p : mask)
    p = p == 0 ? Sprite::transparent : Sprite::opaque;
  Image image = image_of(rows);
  // A value found nowhere else in the picture, so its place after a turn tells which way the arrow
  // points.
  image(5, 3) = 200; // the tip
  return {std::move(image), std::move(mask)};
}

TEST(Rotate_90, turns_by_the_low_two_bits_of_the_steps) {
  const Image line = image_of({{1, 2}});
  // One step is a quarter turn clockwise: the row 1, 2 becomes a column with 1 on top. Three steps
  // put 2 on top.
  EXPECT_EQ(rows_of(rotate_90(line, 1)), (Rows{{1}, {2}}));
  EXPECT_EQ(rows_of(rotate_90(line, 3)), (Rows{{2}, {1}}));
  EXPECT_EQ(rows_of(rotate_90(line, 2)), (Rows{{2, 1}}));
  const Image square = image_of({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(rows_of(rotate_90(square, 1)), (Rows{{4, 1}, {5, 2}, {6, 3}}));
  // 5 & 3 is 1 and 4 & 3 is 0, so five steps act as one and four give the source back.
  EXPECT_EQ(rows_of(rotate_90(square, 5)), rows_of(rotate_90(square, 1)));
  EXPECT_EQ(rows_of(rotate_90(square, 4)), rows_of(square));
  EXPECT_EQ(rows_of(rotate_180(square)), (Rows{{6, 5, 4}, {3, 2, 1}}));
}

TEST(Rotate_90, four_quarter_turns_of_a_sprite_give_it_back) {
  const Sprite start = arrow();
  Sprite turned = start;
  for (int i = 0; i < 4; ++i)
    turned = rotate_90(turned, 1);
  EXPECT_EQ(rows_of(turned.image), rows_of(start.image));
  EXPECT_EQ(rows_of(turned.mask), rows_of(start.mask));
}

TEST(Rotate_90, empty_sources_warn) {
  const Log_capture log;
  EXPECT_TRUE(rotate_90(Image(), 1).empty());
  // One empty half is enough for the warning: this sprite has an image but no mask.
  EXPECT_TRUE(rotate_90(Sprite(Image(2, 2), Image()), 1).empty());
  EXPECT_EQ(log.count("WARNING: rotate_90 src is empty"), 2);
}

TEST(Rotate_pixels, a_quarter_turn_about_pixel_centres_is_exact) {
  const Image src = image_of({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  Image dst(3, 3);
  // The source centre 1.5 is the middle of pixel 1, while the target centre is given as the pixel
  // number 1. Turned positions then fall on the middles of source pixels, away from the borders
  // where rounding could pick a neighbour.
  rotate_pixels(src, dst, {1.5f, 1.5f}, {1, 1}, 90);
  EXPECT_EQ(rows_of(dst), rows_of(rotate_90(src, 1)));
  Image shifted(4, 4, 0);
  // Target pixel (1, 0) lies (-1, -1) from the centre {2, 1}, which leads to source pixel (0, 0).
  // Column 0 and row 3 lead outside the source and keep their 0.
  rotate_pixels(src, shifted, {1, 1}, {2, 1}, 0); // no turn: a plain copy to the other centre
  EXPECT_EQ(rows_of(shifted), (Rows{{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 0, 0, 0}}));
}

TEST(Rotate_pixels, pixels_that_no_source_pixel_reaches_keep_their_value) {
  Image dst(9, 9, 7);
  // Target pixel (3, 3) lies 1.5 left of and above the centre. Turned by 45 degrees that is about
  // 2.12 along one axis, more than the 1.5 from the middle of the source to its side, so no source
  // pixel is found.
  rotate_pixels(Image(3, 3, 1), dst, {1.5f, 1.5f}, {4.5f, 4.5f}, 45);
  EXPECT_EQ(dst(0, 0), 7);
  EXPECT_EQ(dst(4, 4), 1);
  EXPECT_EQ(dst(4, 3), 1); // a corner turned up
  EXPECT_EQ(dst(3, 3), 7); // where the corner was
  Sprite empty_target;
  const Log_capture log;
  rotate(arrow(), empty_target, {}, {}, 30);
  // An empty target is reported under the name rotate_90 although rotate was called, so a search
  // of the log has to use that text.
  EXPECT_EQ(log.count("WARNING: rotate_90 src or dst is empty"), 1);
}

TEST(Pixel_scale, scale3x_magnifies_and_rounds_diagonals) {
  EXPECT_THAT(pixel_upscale_x3(Image(4, 3, 5)).pixels, testing::Each(5));
  Image dot(3, 3, 1);
  dot(1, 1) = 8;
  // Source pixel (1, 1) becomes the block from 3 to 5 both ways, and the cut adds a ring of one
  // pixel. Its opposite neighbours are equal, so Scale3x finds no diagonal and keeps the block
  // square.
  const Image big_dot = pixel_upscale_x3(dot);
  EXPECT_EQ(
      rows_of(cut(big_dot, {2, 2, 5, 5})),
      (Rows{{1, 1, 1, 1, 1}, {1, 8, 8, 8, 1}, {1, 8, 8, 8, 1}, {1, 8, 8, 8, 1}, {1, 1, 1, 1, 1}}));
  // The pixel in the corner differs from its right and lower neighbours, which equal each other.
  // That makes a diagonal edge, and three of its nine pixels go to the neighbours.
  EXPECT_EQ(rows_of(pixel_upscale_x3(image_of({{1, 0}, {0, 0}}))), (Rows{{1, 1, 1, 0, 0, 0},
                                                                         {1, 1, 0, 0, 0, 0},
                                                                         {1, 0, 0, 0, 0, 0},
                                                                         {0, 0, 0, 0, 0, 0},
                                                                         {0, 0, 0, 0, 0, 0},
                                                                         {0, 0, 0, 0, 0, 0}}));
  const Log_capture log;
  EXPECT_TRUE(pixel_upscale_x3(Sprite()).empty());
  EXPECT_EQ(log.count("WARNING: pixel_upscale_x3 empty src"), 1);
}

TEST(Pixel_scale, reductions_of_the_set_around_each_block_corner) {
  using enum Color_compute;
  using Color_get_pattern::box;
  using Color_get_pattern::cross;
  // Around (0, 0), mirrored: the cross holds 10, 3, 1, 3, 10 and the box adds 4 four times.
  const Image src = image_of({{1, 3, 0}, {10, 4, 0}, {0, 0, 0}});
  // In the cross 10 and 3 both occur twice, and 10 is met first, so it is the most common one. In
  // the box 4 occurs four times and wins outright.
  const std::tuple<Color_get_pattern, Color_compute, int> cases[]{
      {cross, most_common, 10}, {cross, max, 10}, {cross, min, 1},
      {box, most_common, 4},    {box, max, 10},   {box, min, 1},
  };
  for (const auto& [cgp, ccf, pixel] : cases)
    EXPECT_EQ(rows_of(pixel_downscale_x3(src, cgp, ccf)), (Rows{{pixel}}))
        << int(cgp) << ", " << int(ccf);
  // The first of equally common values wins; a red value keeps the mean in the red ramp.
  EXPECT_EQ(pixel_downscale_x3(image_of({{5, 6, 0}, {6, 5, 0}, {0, 0, 0}}), cross, most_common)[0],
            6);
  EXPECT_EQ(pixel_downscale_x3(Image(3, 3, 111), cross, average)[0], 111);
  // The window holds 254 once and 0 four times. 254 is 31 steps above 223, and 31 / 5 is 6.2,
  // which gives step 6 of the red ramp.
  EXPECT_EQ(pixel_downscale_x3(image_of({{254, 0, 0}, {0, 0, 0}, {0, 0, 0}}), cross, average)[0],
            223 + 6);
  // 7 / 3 is 2: the seventh column fills no block and is dropped.
  EXPECT_EQ(pixel_downscale_x3(Image(7, 5), box, max).w, 2);
}

TEST(Pixel_scale, unknown_patterns_and_reductions_throw) {
  const Image src(3, 3);
  EXPECT_THROW(pixel_downscale_x3(src, Color_get_pattern{2}, Color_compute::max),
               std::out_of_range);
  try {
    pixel_downscale_x3(src, Color_get_pattern::box, Color_compute{4});
    // Reached only if the call above returns without throwing.
    ADD_FAILURE();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "unordered_map::at");
  }
}

TEST(Crop, cuts_to_the_visible_pixels_and_moves_the_offset) {
  Vec offset(10, 20);
  const Sprite cropped = crop_by_mask(arrow(), offset);
  // The arrow begins at column 1 and row 1, so the offset moves by (1, 1) and the visible pixels
  // stay where they were on the screen. For the same reason the tip goes from (5, 3) to (4, 2).
  EXPECT_EQ(offset, Vec(11, 21));
  EXPECT_EQ(cropped.image.w, 5);
  EXPECT_EQ(cropped.image.h, 5);
  EXPECT_EQ(cropped.image(4, 2), 200);
  EXPECT_EQ(rows_of(cropped.mask)[0], (std::vector{0, 255, 255, 255, 255}));
}

// Cropping and turning go through image and mask with the same positions, so both refuse a pair of
// unequal sizes, even when only one side differs or the angle is 0.
TEST(Crop, a_mask_of_another_size_is_an_error) {
  Vec offset;
  EXPECT_THAT(error_of([&] { crop_by_mask(Sprite(Image(3, 3), Image(3, 2)), offset); }),
              HasSubstr("is 3x2, but its image is 3x3"));
  EXPECT_THAT(error_of([&] { rotate_sprite(Sprite(Image(3, 3), Image(2, 3)), 0, offset); }),
              HasSubstr("is 2x3, but its image is 3x3"));
}

TEST(Crop, a_wholly_transparent_sprite_draws_silently_ever_after) {
  const Log_capture log;
  Vec offset(3, 4);
  // There is no visible pixel to crop to, so the offset stays as it was. The result must still be
  // drawable without a warning, since it may be inserted in every frame.
  const Sprite invisible = crop_by_mask(Sprite(6, 5), offset);
  EXPECT_EQ(offset, Vec(3, 4));
  Image canvas(8, 8, 1);
  insert(canvas, invisible, {2, 2}, blend_past);
  EXPECT_THAT(canvas.pixels, testing::Each(1));
  // Read before the empty sprite below is cropped, so the silence is claimed for the transparent
  // sprite alone.
  EXPECT_EQ(log.text(), "");
  EXPECT_TRUE(crop_by_mask(Sprite(), offset).empty());
}

TEST(Rotate_sprite, no_turn_is_a_crop) {
  Vec offset(-3, -3);
  const Sprite same = rotate_sprite(arrow(), 0, offset);
  EXPECT_EQ(offset, Vec(-2, -2));
  EXPECT_EQ(same.image.w, 5);
}

// Quarter turns through the pipeline come out as the exact turns, but for a pixel or two along
// the edges and a fraction of a pixel in the offset.
TEST(Rotate_sprite, quarter_turns_come_close_to_the_exact_turns) {
  const Sprite source = arrow();
  Vec start(-3, -3);
  const Sprite upright = crop_by_mask(source, start);
  Vec exact_offset = start;
  Sprite exact = upright;
  for (const int quarter : {1, 2, 3}) {
    // As animation frames make their later directions: offset (x, y) to (-y - (w' - 1), x).
    exact = rotate_90(exact, 1);
    // A worked step: the cropped arrow is 5 wide at (-2, -2), so the new x is 2 - 4 = -2 and the
    // new y is -2. The picture covers -2 to 2 both ways and stays centred on the same point.
    exact_offset = Vec(-exact_offset.y - static_cast<real>(exact.image.w - 1), exact_offset.x);
    Vec offset(-3, -3);
    // Turned from the source each time, while exact collects one quarter turn per pass. Errors of
    // the pipeline therefore do not add up over the three quarters.
    const Sprite turned = rotate_sprite(source, 90.f * static_cast<real>(quarter), offset);
    // Equal sizes are asserted first, because the loop and the tip search below compare running
    // pixel numbers, which mean the same place only at equal width.
    ASSERT_EQ(turned.image.w, exact.image.w);
    ASSERT_EQ(turned.image.h, exact.image.h);
    int differences = 0;
    for (int i = 0; i < exact.mask.size; ++i)
      differences += turned.mask[i] != exact.mask[i];
    EXPECT_LE(differences, 2) << quarter;
    const auto tip = [](cr<Sprite> s) {
      return std::ranges::find(s.image, Pal8(200)) - s.image.begin();
    };
    EXPECT_EQ(tip(turned), tip(exact)) << quarter;
    EXPECT_NEAR(offset.x, exact_offset.x, 1) << quarter;
    EXPECT_NEAR(offset.y, exact_offset.y, 1) << quarter;
  }
}

TEST(Rotate_sprite, same_directions_on_one_and_on_eight_threads) {
  const auto directions = [] {
    std::vector<Rows> all;
    for (int degree = 0; degree < 360; degree += 15) {
      Vec offset(-3, -3);
      const Sprite turned = rotate_sprite(arrow(), static_cast<real>(degree), offset, {1, 0},
                                          Color_get_pattern::box, Color_compute::average);
      all.push_back(rows_of(turned.image));
      all.push_back(rows_of(turned.mask));
      // Rows hold integers, so the offset is compared in thousandths of a pixel. Without the
      // factor, differences in the fraction would be cut off.
      all.push_back({{static_cast<int>(offset.x * 1000), static_cast<int>(offset.y * 1000)}});
    }
    return all;
  };
  EXPECT_EQ(on_threads(1, directions), on_threads(8, directions));
}

} // namespace
