/*
 * Checks how palette indices turn into colours and back, how a palette is read from a picture, and
 * how palettes are averaged and ordered. Input comes from two helpers: a PNG built in memory whose
 * pixels encode their own position, and a palette of a single colour in which a test then changes
 * chosen entries. The loaded palette is global state, a flat list of floats with three per index;
 * the tests that use it fill it themselves and do not put it back. Refusals are checked by their
 * exact message, so rewording an error means changing it here too.
 */
#include "engine/graphic/image/palette.hpp"

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/palette-order.hpp"
#include "support/checks.hpp"

namespace {

// A PNG of the given size whose pixel i is (i, i / 256, 7).
File palette_png(int w, int h, cr<Str> path = "palettes/test.png") {
  Bitmap bitmap(w, h, Bitmap::rgb);
  for (int i = 0; i < w * h; ++i) {
    std::uint8_t* rgb = bitmap.pixel(i);
    // Red and green hold the low and high byte of the position: pixel 300 is (44, 1, 7). Pixels
    // 255 and 511 share their red and differ in green, so a reader that skips or scales pixels is
    // noticed.
    rgb[0] = i & 0xFF;
    rgb[1] = (i >> 8) & 0xFF;
    rgb[2] = 7;
  }
  // The path only labels the data; error messages quote it.
  return {encode_png(bitmap), path};
}

// With all entries alike, the average over any range is this colour, which gives the ordering
// tests a known hue.
Palette uniform(Rgb24 color) { return Palette(palette_size, color); }

TEST(Palette, built_in_has_a_grey_and_an_uneven_red_ramp) {
  // Indices 0 to 222 are greys at index * 255 / 222, rounded: 37 gives 42.5, so 43. Reds run from
  // 223 to 254; even steps from 8 to 255 would put 32 at index 226, where the table has 30. White
  // occurs twice, at 222 and 255.
  const std::pair<int, Rgb24> cases[]{
      {0, {0, 0, 0}},   {37, {43, 43, 43}}, {185, {213, 213, 213}}, {222, {255, 255, 255}},
      {223, {8, 0, 0}}, {226, {30, 0, 0}},  {254, {255, 0, 0}},     {255, {255, 255, 255}},
  };
  for (const auto& [index, color] : cases)
    EXPECT_EQ(pal8_to_rgb24(index), color) << index;
}

TEST(Palette, nearest_colour_is_weighted_and_prefers_the_first_entry) {
  // White matches both 222 and 255 exactly, and the lower index wins. An unweighted distance would
  // send pure blue and pure green to the same grey; the weights give blue the dark grey 25 and
  // green the brighter 131.
  const std::pair<Rgb24, int> cases[]{
      {{0, 0, 0}, 0},   {{255, 255, 255}, 222}, {{255, 0, 0}, 254},
      {{8, 0, 0}, 223}, {{128, 128, 128}, 111}, {{10, 10, 10}, 9},
      {{4, 0, 0}, 1},   {{0, 0, 255}, 25},      {{0, 255, 0}, 131},
  };
  for (const auto& [color, index] : cases) {
    EXPECT_EQ(rgb24_to_pal8(color.r, color.g, color.b), index) << int(color.r);
    // Asking again checks an answer kept from the first call as well.
    EXPECT_EQ(rgb24_to_pal8(color.r, color.g, color.b), index) << "remembered " << int(color.r);
  }
}

TEST(Palette, loaded_colours_are_truncated_and_clamped) {
  // Channel c of index i is at 3 * i + c. Values scale by 255 and lose their fraction: 0.9999
  // gives 254.97, so 254, and 0.5 gives 127. The negative value is clamped to 0.
  graphic::loaded_palette.assign(3 * palette_size, 0.5f);
  graphic::loaded_palette[3 * 9 + 0] = 1.0f;
  graphic::loaded_palette[3 * 9 + 1] = 0.9999f;
  graphic::loaded_palette[3 * 9 + 2] = -0.1f;
  EXPECT_EQ(loaded_pal8_to_rgb24(9), (Rgb24{255, 254, 0}));
  EXPECT_EQ(loaded_pal8_to_rgb24(10), (Rgb24{127, 127, 127}));

  // With nothing loaded the lookup falls back to the built-in colours, here the first red.
  graphic::loaded_palette.clear();
  EXPECT_EQ(loaded_pal8_to_rgb24(223), (Rgb24{8, 0, 0}));
  graphic::loaded_palette.assign(3 * 10, 1.f); // too short to hold index 255
  EXPECT_EQ(loaded_pal8_to_rgb24(255), (Rgb24{255, 255, 255}));
}

TEST(Palette, setting_the_loaded_palette_recolours_saved_pictures) {
  Palette palette = uniform({10, 20, 30});
  palette[255] = {255, 0, 51};
  set_loaded_palette(palette);
  EXPECT_EQ(graphic::pal8_converter(255), (Rgb24{255, 0, 51}));
  EXPECT_EQ(graphic::pal8_converter(0), (Rgb24{10, 20, 30}));

  // One entry short, the palette is refused, and the earlier one must stay in use. The size
  // therefore has to be checked before anything is stored.
  palette.pop_back();
  EXPECT_EQ(error_of([&] { set_loaded_palette(palette); }), "< 256 colors in palette file (255)");
  EXPECT_EQ(graphic::pal8_converter(255), (Rgb24{255, 0, 51}));
}

TEST(Palette, load_takes_the_first_256_pixels_of_the_first_row) {
  // The first size is the smallest accepted. In the second, a palette scaled down from the whole
  // width would end with green 1 instead of 0.
  for (const Veci size : {Veci(256, 1), Veci(512, 3)}) {
    const Palette palette = load_palette(palette_png(size.x, size.y));
    ASSERT_EQ(palette.size(), 256u);
    EXPECT_EQ(palette[0], (Rgb24{0, 0, 7}));
    EXPECT_EQ(palette[255], (Rgb24{255, 0, 7}));
  }
}

// The width decides, not the number of pixels: 255 x 4 has 1020 pixels and is still refused. Empty
// data and undecodable data give different messages.
TEST(Palette, load_refuses_bad_files) {
  EXPECT_EQ(error_of([] { load_palette(palette_png(255, 4, "p/narrow.png")); }),
            R"(ширина картинки с палитрой должна быть >= 256 ("p/narrow.png"))");
  EXPECT_EQ(error_of([] { load_palette(File({}, "p/empty.png")); }), "файл палитр пуст");
  EXPECT_EQ(error_of([] {
              load_palette(File({1, 2, 3}, "p/junk.png"));
            }),
            "_data_to_image: image data is not decoded");
}

TEST(Palette, average_colour_of_a_range) {
  Palette palette = uniform({0, 0, 0});
  palette[4] = {255, 51, 0};
  // The end is exclusive, so entries 4 and 5 are averaged. Red is (255 + 0) / 2 / 255 = 0.5 and
  // green (51 + 0) / 2 / 255 = 0.1.
  const Rgb_real mean = average_color(palette, 4, 6);
  EXPECT_FLOAT_EQ(mean.r, 0.5f);
  EXPECT_FLOAT_EQ(mean.g, 0.1f);
  EXPECT_FLOAT_EQ(mean.b, 0);

  EXPECT_EQ(error_of([&] { average_color(palette, 5, 5); }), "color start >= end");
  // The palette's length is checked even though the range 0 .. 1 would fit in 255 entries.
  palette.pop_back();
  EXPECT_EQ(error_of([&] { average_color(palette, 0, 1); }), "< 256 colors in palette file (255)");
}

TEST(Palette, hsl_of_srgb_encoded_colours) {
  struct Case {
    Rgb_real color;
    real hue, saturation, lightness;
  };
  // The input is linear and is encoded as sRGB first: 0.5 becomes 0.7354, hence the lightness
  // 73.54. For (1, 0, 0.5) the hue is 360 - 60 * 0.7354 = 315.88; without the wrap past red it
  // would be negative.
  const Case cases[]{
      {{0.5f, 0.5f, 0.5f}, 0, 0, 73.54f},
      {{1, 0, 0}, 0, 100, 50},
      {{0, 1, 0}, 120, 100, 50},
      {{0, 0, 1}, 240, 100, 50},
      {{1, 0, 0.5f}, 315.88f, 100, 50},         // red is largest and green below blue
      {{0.2f, 0.2f, 0.1f}, 60, 16.23f, 41.69f}, // red and green tie: red wins
  };
  for (const auto& [color, hue, saturation, lightness] : cases) {
    const Hsl hsl = rgb_to_hsl(color);
    EXPECT_NEAR(hsl.hue, hue, 0.01) << color.r << ' ' << color.g << ' ' << color.b;
    EXPECT_NEAR(hsl.saturation, saturation, 0.01) << color.r << ' ' << color.g << ' ' << color.b;
    EXPECT_NEAR(hsl.lightness, lightness, 0.01) << color.r << ' ' << color.g << ' ' << color.b;
  }
}

TEST(Palette, order_is_by_whole_shifted_degree_then_luminance) {
  // Shifted hues 100.3 (bright), 100.6 (dark) and 101.2 (darker still).
  const Palette bright = uniform({202, 255, 40}), dark = uniform({21, 24, 10}),
                darker = uniform({10, 15, 0});
  // The first two hues both cut down to 100, so luminance decides and the dark one goes first. The
  // third is darkest, yet its degree 101 puts it last. Each pair is asked both ways, as a strict
  // order may hold in one direction only.
  EXPECT_TRUE(palette_less(dark, bright));
  EXPECT_FALSE(palette_less(bright, dark));
  EXPECT_TRUE(palette_less(bright, darker));
  EXPECT_FALSE(palette_less(darker, bright));

  // Greys share the shifted hue 30 and sort by brightness.
  EXPECT_TRUE(palette_less(uniform({40, 40, 40}), uniform({90, 90, 90})));
  EXPECT_FALSE(palette_less(uniform({90, 90, 90}), uniform({40, 40, 40})));
}

TEST(Palette, order_mixes_the_grey_ramp_three_quarters_towards_its_bright_half) {
  // Green below, red above: the mix (0.75, 0.25, 0) has hue 36.6, an even mix would have 60.
  Palette green_red = uniform({0, 255, 0});
  std::fill(green_red.begin() + 111, green_red.begin() + 223, Rgb24{255, 0, 0});
  // Hue 50 lies between 36.6 and 60, so the answer shows which mix was taken: only the three to
  // one mix sorts before orange.
  const Palette orange = uniform({255, 169, 0}); // hue 50
  EXPECT_TRUE(palette_less(green_red, orange));
  EXPECT_FALSE(palette_less(orange, green_red));
}

TEST(Palette, order_puts_greys_after_colours_of_the_same_hue) {
  // Red and grey both have the shifted hue 30; the grey's luminance counts ten times.
  const Palette red = uniform({255, 0, 0}), grey = uniform({40, 40, 40});
  EXPECT_TRUE(palette_less(red, grey));
  EXPECT_FALSE(palette_less(grey, red));
}

} // namespace
