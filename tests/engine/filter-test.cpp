/*
 * Runs the palette image filters on tiny hand-made pictures and compares the pixels with numbers
 * that can be worked out by hand. Filters with a separate destination go through blurred, which
 * hands them an empty image to size and fill; row_of and rows_of then turn pixels into values that
 * compare and print well. In-place filters work on a local image directly. Some passes also read
 * shared state (blur_mode, render_lag, frame_count, the lookup tables), and tests set it before
 * the call where the expected result depends on it. Two tests repeat the work on one and on eight
 * threads, where the pictures must agree.
 */
#include "engine/drawing-support.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/region.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "engine/random-drawing.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

// Uses at, so a filter that returns too few rows ends in an exception instead of a read past the
// end.
std::vector<int> row_of(cr<Image> image, int y = 0) { return rows_of(image).at(y); }

// The destination starts empty, so a pass run through here must give it its size as well as its
// pixels.
Image blurred(void (*blur)(Image&, cr<Image>), cr<Image> src) {
  Image dst;
  blur(dst, src);
  return dst;
}

TEST(Box_blur, averages_eleven_pixels_and_repeats_the_edges) {
  EXPECT_EQ(row_of(blurred(box_blur_h, Image(20, 2, 100))), std::vector<int>(20, 100));
  Image spike(40, 1);
  spike(20, 0) = 110;
  std::vector<int> expected(40, 0);
  // The window reaches five pixels to each side, so the spike at 20 is seen from 15 to 25, and
  // each of those gets 110 / 11 = 10.
  std::fill(expected.begin() + 15, expected.begin() + 26, 10);
  EXPECT_EQ(row_of(blurred(box_blur_h, spike)), expected);
  Image ramp(12, 1);
  for (int x = 0; x < 12; ++x)
    ramp(x, 0) = x * 11;
  // Just x = 5 and x = 6 have a full window: pixels 0 to 10 average 55 and pixels 1 to 11 average
  // 66. The pixels nearer an edge repeat the closest of these two results.
  EXPECT_EQ(row_of(blurred(box_blur_h, ramp)),
            (std::vector{55, 55, 55, 55, 55, 55, 66, 66, 66, 66, 66, 66}));
}

// Below eleven pixels no window is ever full, so the sum is divided by the number of pixels really
// inside it, and the edge rule of wider rows does not apply.
TEST(Box_blur, rows_narrower_than_the_window_average_what_they_have) {
  EXPECT_EQ(row_of(blurred(box_blur_h, image_of({{0, 30, 60}}))), (std::vector{30, 30, 30}));
  EXPECT_EQ(row_of(blurred(box_blur_h, image_of({{9}}))), (std::vector{9}));
  const Image ten = image_of({{0, 0, 0, 0, 0, 0, 0, 0, 0, 70}});
  // The 70 comes into reach at x = 4, where all ten pixels count: 70 / 10 = 7. Further right the
  // window loses pixels on the left, so the divisor shrinks: 70 / 9, 70 / 8, 70 / 7 and 70 / 6,
  // rounded down, give 7, 8, 10 and 11.
  EXPECT_EQ(row_of(blurred(box_blur_h, ten)), (std::vector{0, 0, 0, 0, 7, 7, 7, 8, 10, 11}));
}

TEST(Blur, grey_blur_turns_red_grey_first) {
  // The average is taken over the converted values checked below: (66 + 222 + 0 + 100) / 4 = 97.
  // Averaging the raw palette indices would give 208.
  EXPECT_EQ(row_of(blurred(blur_grey, image_of({{254, 255, 223, 100}}))),
            (std::vector{97, 97, 97, 97}));
  EXPECT_EQ(row_of(blurred(red_to_grey_body, image_of({{254, 255, 223, 100}}))),
            (std::vector{66, 222, 0, 100}));
}

TEST(Blur, disc_blur_keeps_uniform_pictures_and_spreads_points) {
  for (const auto& [value, result] : {std::pair{0, 0}, {111, 111}, {254, 74}}) {
    const Image flat = blurred(blur_disc, Image(30, 20, value));
    // The first pixel stands for the whole picture, so a border that came out darker than the
    // middle would fail here. The brightness itself may be off by one from rounding.
    EXPECT_THAT(flat.pixels, testing::Each(flat[0])) << value;
    EXPECT_NEAR(flat[0], result, 1) << value;
  }
  Image point(21, 21);
  point(10, 10) = 255;
  const Image spread = blurred(blur_disc, point);
  EXPECT_EQ(spread(0, 0), 0);
  EXPECT_GT(spread(10, 10), 0);
  // The weights are centred half a pixel down and right, so the picture moves up and left.
  EXPECT_EQ(spread(10, 10), spread(9, 9));
  // With the centre of the spread at (9.5, 9.5), these two pixels mirror each other: 1.5 to one
  // side and 0.5 to the other.
  EXPECT_EQ(spread(8, 10), spread(11, 9));
  EXPECT_EQ(spread(10, 4), 0);
  EXPECT_GT(spread(10, 12), 0);
  EXPECT_THAT(spread.pixels, testing::Each(testing::Le(Pal8::grey_end)));
}

TEST(Blur, apply_blur_follows_the_setting_and_the_lag) {
  const Image src = test_picture(40, 30);
  const Image grey = blurred(blur_grey, src), disc = blurred(blur_disc, src);
  // If both blurs gave the same picture, the cases below could not tell which one apply_blur had
  // chosen.
  ASSERT_NE(rows_of(grey), rows_of(disc));
  // The lag matters to the automatic mode alone among the named ones: low stays grey without lag
  // and high stays disc with it. A mode value without a name must still draw something, here the
  // grey blur.
  const std::tuple<Blur_mode, bool, cr<Image>> cases[]{
      {Blur_mode::automatic, false, disc}, {Blur_mode::automatic, true, grey},
      {Blur_mode::low, false, grey},       {Blur_mode::high, true, disc},
      {Blur_mode{7}, true, grey},
  };
  for (const auto& [mode, lag, expected] : cases) {
    graphic::blur_mode = mode;
    graphic::render_lag = lag;
    EXPECT_EQ(rows_of(blurred(apply_blur, src)), rows_of(expected)) << int(mode) << lag;
  }
}

TEST(Blur, an_empty_picture_leaves_the_destination_alone) {
  for (const auto blur : {box_blur_h, blur_grey, blur_disc}) {
    blurred(blur, test_picture(20, 14)); // a grey copy of it once stayed behind for the next
    const Image before = test_picture(12, 9);
    Image dst = before;
    // The destination already holds a picture of another size than the one blurred before, so both
    // clearing it and writing leftovers into it would show.
    blur(dst, Image());
    EXPECT_EQ(rows_of(dst), rows_of(before));
  }
}

TEST(Dither, matrix_is_the_bayer_matrix_by_columns) {
  EXPECT_THAT(dither_matrix[0],
              testing::Pointwise(
                  testing::FloatEq(),
                  std::vector<real>{0.496094f, -0.253906f, 0.308594f, -0.441406f, 0.449219f,
                                    -0.300781f, 0.261719f, -0.488281f, 0.484375f, -0.265625f,
                                    0.296875f, -0.453125f, 0.4375f, -0.3125f, 0.25f, -0.5f}));
  std::set<real> values;
  for (const auto& row : dither_matrix)
    values.insert(row.begin(), row.end());
  // 256 different values mean that no threshold repeats within the tile. They run in steps of
  // 1/256 from -0.5 to just below 0.5, which spreads the dots evenly over the brightness range.
  EXPECT_EQ(values.size(), 256u);
  EXPECT_EQ(*values.begin(), -0.5f);
  EXPECT_LT(*values.rbegin(), 0.5f);
}

TEST(Dither, one_bit_takes_the_ends_of_each_ramp) {
  Image half(32, 16, 111);
  dither_1bit(half);
  // The image is two tiles of 16 x 16 wide. Grey 111 lies in the middle of its ramp, so it turns
  // white where the matrix is not negative, which is 128 of the 256 places in each tile.
  EXPECT_EQ(std::count(half.begin(), half.end(), Pal8(Pal8::white)), 2 * 128);
  EXPECT_EQ(std::count(half.begin(), half.end(), Pal8(Pal8::black)), 2 * 128);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(half(x, y) == Pal8::white, dither_matrix[y][x] >= 0);
  Image red(16, 16, 238);
  dither_1bit(red);
  // The two counts together cover the whole image, so no red pixel may turn white or keep its old
  // shade.
  EXPECT_EQ(std::count(red.begin(), red.end(), Pal8(Pal8::red_end)) +
                std::count(red.begin(), red.end(), Pal8(Pal8::black)),
            256);
}

// Every pixel by its rule: bright when its brightness and the tile's value reach 0.5, then the end
// of its ramp, else black.
TEST(Dither, one_bit_follows_its_rule_at_every_pixel) {
  Random_drawing random(12);
  // 37 x 19 ends in the middle of a tile in both directions, and a single pixel leaves most
  // threads without work.
  for (const Veci size : {Veci(512, 384), Veci(37, 19), Veci(1, 1)}) {
    const Image picture = random.picture(size.x, size.y);
    Image expected = picture;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        const Pal8 p = picture(x, y);
        // The matrix row follows y and the column x, each repeating after 16 pixels.
        expected(x, y) = dither_matrix[y % 16][x % 16] + pal8_brightness[p] >= 0.5f
                             ? (p.is_red() ? Pal8::red_end : Pal8::white)
                             : Pal8::black;
      }
    for (const int threads : {1, 8}) {
      const Image dots = on_threads(threads, [&] {
        Image image = picture;
        dither_1bit(image);
        return image;
      });
      EXPECT_EQ(dots.pixels, expected.pixels) << size.x << ", " << threads << " threads";
    }
  }
}

TEST(Dither, x4_keeps_five_levels_and_moves_with_the_frames) {
  Image image = test_picture(64, 48);
  dither_x4(image, false);
  std::set<int> levels(image.begin(), image.end());
  // Five levels on the grey ramp and five on the red one. The check is for a subset, as a picture
  // need not reach every level.
  EXPECT_THAT(levels, testing::IsSubsetOf({0, 55, 111, 166, 255, 223, 230, 238, 246, 254}));

  Image flat(40, 40, 80), moved(40, 40, 80), still(40, 40, 80);
  graphic::frame_count = 5;
  dither_x4(flat, true);
  dither_x4(still, false);
  graphic::frame_count = 6;
  dither_x4(moved, true);
  // One frame later the pattern has moved one pixel up and left, so moved(x, y) equals flat(x + 1,
  // y + 1). Cutting to 39 x 39 drops the row and column that have no partner.
  EXPECT_EQ(rows_of(cut(moved, {0, 0, 39, 39})), rows_of(cut(flat, {1, 1, 39, 39})));
  Image again(40, 40, 80);
  dither_x4(again, false);
  // The frame count went from 5 to 6 between these two images, so equality shows that it is
  // ignored when the flag is false.
  EXPECT_EQ(rows_of(again), rows_of(still));
}

TEST(Color_pass, ramp_conversions) {
  Image image = image_of({{0, 111, 255, 222, 230}});
  to_red(image);
  // Greys are mapped onto the red ramp by their place on their own: 0 becomes its start, 111 its
  // middle, and 222 and 255 its end. The pixel that is already red stays 230.
  EXPECT_EQ(row_of(image), (std::vector{223, 238, 254, 254, 230}));
  Image contrast = image_of({{0, 100, 222, 223, 250}});
  apply_contrast(contrast, 0);
  // An amount of zero pulls each pixel to the middle of its own ramp, so red stays red.
  EXPECT_EQ(row_of(contrast), (std::vector{111, 111, 111, 238, 238}));
  contrast = image_of({{0, 100, 222, 223, 250}});
  apply_contrast(contrast, 2);
  // Distances from the middle are doubled: (100 - 111) * 2 + 111 = 89. What would leave a ramp
  // stops at its end, and grey then becomes 255.
  EXPECT_EQ(row_of(contrast), (std::vector{0, 89, 255, 223, 254}));
}

TEST(Color_pass, table_passes_and_their_clamped_amount) {
  // darken and apply_invert work from these tables, so the test fills them itself first. The pair
  // table takes the amount first and the pixel second.
  fill_pair_table(table_sub_safe, [](int amount, int p) { return std::max(p - amount, 0); });
  fill_map_table(table_inv_safe, [](int p) { return 255 - p; });
  Image image = image_of({{0, 100, 250}});
  darken(image, 30);
  EXPECT_EQ(row_of(image), (std::vector{0, 70, 220}));
  darken(image, 1000);
  EXPECT_EQ(row_of(image), (std::vector{0, 0, 0}));
  image = image_of({{0, 100, 250}});
  // A negative amount counts as zero: the inverted values below are exactly those of 0, 100 and
  // 250.
  darken(image, -5);
  apply_invert(image);
  EXPECT_EQ(row_of(image), (std::vector{255, 155, 5}));
}

TEST(Color_pass, copy_region_copies_only_what_both_images_hold) {
  const Image src = image_of({{1, 2, 3}, {4, 5, 6}});
  Image dst(2, 2, 9);
  copy_region_body(dst, src, {1, 0, 2, 2});
  EXPECT_EQ(rows_of(dst), (Rows{{2, 3}, {5, 6}}));
  dst.fill(9);
  // The region starts one column left of the source and on its second row, so dst(1, 0) takes
  // src(0, 1) = 4. Places whose source pixel does not exist keep their 9.
  copy_region_body(dst, src, {-1, 1, 5, 5});
  EXPECT_EQ(rows_of(dst), (Rows{{9, 4}, {9, 9}}));
}

TEST(Outline, expand_black_grows_by_one_pixel_all_around) {
  Image image(5, 5, 255);
  image(2, 2) = 0;
  image(4, 0) = 0;
  expand_black(image);
  // Each black pixel blackens its eight neighbours, cut off at the border. Pixels blackened by the
  // pass must not count as sources, or the blocks would keep growing in the scan direction.
  EXPECT_EQ(rows_of(image), (Rows{{255, 255, 255, 0, 0},
                                  {255, 0, 0, 0, 0},
                                  {255, 0, 0, 0, 255},
                                  {255, 0, 0, 0, 255},
                                  {255, 255, 255, 255, 255}}));
}

TEST(Outline, expand_black_from_grows_into_the_four_neighbours) {
  Image image(4, 3, 200);
  const Image src = image_of({{0, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 0, 9}});
  expand_black_from(image, src);
  // Only the neighbours turn black: the places of the source's own black pixels, (0, 0) and (2,
  // 2), stay 200.
  EXPECT_EQ(rows_of(image), (Rows{{200, 0, 200, 200}, {0, 200, 0, 200}, {200, 0, 200, 0}}));
  EXPECT_THAT(error_of([&] { expand_black_from(image, Image(2, 2)); }), HasSubstr("smaller"));
}

TEST(Zoom, every_pixel_becomes_a_block) {
  Image image = image_of({{1, 2}});
  zoom_x2(image);
  EXPECT_EQ(rows_of(image), (Rows{{1, 1, 2, 2}, {1, 1, 2, 2}}));
  zoom_x4(image);
  EXPECT_EQ(image.w, 16);
  // Both zooms together make each first pixel an 8 x 8 block, so the border between 1 and 2 lies
  // between x = 7 and x = 8.
  EXPECT_EQ(image(7, 7), 1);
  EXPECT_EQ(image(8, 7), 2);
  Image wide(3000, 1);
  const Log_capture log;
  // A width of 24000 is refused when the image is set up. The result is an empty image and one log
  // line, not an exception.
  zoom_x8(wide);
  EXPECT_TRUE(wide.empty());
  EXPECT_EQ(log.count("bad sizes for image init"), 1);
}

TEST(Filters, give_the_same_picture_on_one_and_on_eight_threads) {
  fill_pair_table(table_sub_safe, [](int amount, int p) { return std::max(p - amount, 0); });
  fill_map_table(table_inv_safe, [](int p) { return 255 - p; });
  const Image src = test_picture(150, 90);
  // In-place passes are wrapped to copy the source first, which gives every entry the same
  // signature and lets blurred run them all.
  const std::pair<Cstr, void (*)(Image&, cr<Image>)> passes[]{
      {"box_blur_h", box_blur_h},
      {"blur_grey", blur_grey},
      {"blur_disc", blur_disc},
      {"red_to_grey_body", red_to_grey_body},
      {"dither_1bit", [](Image& d, cr<Image> s) { (d = s, dither_1bit(d)); }},
      {"dither_x4", [](Image& d, cr<Image> s) { (d = s, dither_x4(d, true)); }},
      {"to_red", [](Image& d, cr<Image> s) { (d = s, to_red(d)); }},
      {"darken", [](Image& d, cr<Image> s) { (d = s, darken(d, 40)); }},
      {"apply_invert", [](Image& d, cr<Image> s) { (d = s, apply_invert(d)); }},
      {"apply_contrast", [](Image& d, cr<Image> s) { (d = s, apply_contrast(d, 1.7f)); }},
  };
  for (const auto& [name, pass] : passes) {
    const auto run = [&, pass = pass] { return rows_of(blurred(pass, src)); };
    EXPECT_EQ(on_threads(1, run), on_threads(8, run)) << name;
  }
}

} // namespace
