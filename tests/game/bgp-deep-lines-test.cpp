#include "game/bgp/deep-lines.hpp"

#include <set>

#include "game/bgp-support.hpp"
#include "game/bgp/curve-patterns.hpp"
#include "support/checks.hpp"

namespace {

using Pattern = bgp::Pattern_function;

std::set<int> colours_of(cr<Image> image) { return {image.begin(), image.end()}; }

TEST(Deep_lines, layer_brightness_is_the_complement_of_the_triangle_wave) {
  EXPECT_FLOAT_EQ(bgp::layer_brightness(0), 1);
  EXPECT_FLOAT_EQ(bgp::layer_brightness(0.8f), 0.2f);
  EXPECT_FLOAT_EQ(bgp::layer_brightness(1), 0);
  EXPECT_FLOAT_EQ(bgp::layer_brightness(1.5f), 0.5f);
  EXPECT_FLOAT_EQ(bgp::layer_brightness(2.25f), 0.75f);
}

// Black, and the five layers from white (phase 0) to int(0.2 x 222) (phase 0.8), each seen.
TEST(Deep_lines, frame_0_shows_every_layer_on_black_in_blocks_of_4) {
  const Image image = frame_of(bgp::bgp_deep_lines, 0);
  EXPECT_EQ(colours_of(image), (std::set<int>{0, 44, 88, 133, 177, 255}));
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      ASSERT_EQ(image(x, y), image(x & ~3, y & ~3)) << x << ", " << y;
}

TEST(Deep_lines, a_frame_number_always_gives_the_same_picture) {
  for (const Pattern pattern :
       {bgp::bgp_deep_lines, bgp::bgp_deep_lines_2, bgp::bgp_deep_lines_3, bgp::bgp_deep_lines_red,
        bgp::bgp_deep_lines_red_2, bgp::bgp_deep_lines_red_3, bgp::bgp_deep_circles,
        bgp::bgp_deep_circles_red}) {
    Image again(512, 384, Pal8(90));
    pattern(again, 777);
    EXPECT_EQ(frame_of(pattern, 777).pixels, again.pixels);
  }
}

// Only the colours change: what is not the black background stays in its place.
TEST(Deep_lines, lines_and_circles_keep_their_places_from_frame_to_frame) {
  for (const Pattern pattern : {bgp::bgp_deep_lines_red_3, bgp::bgp_deep_circles_red}) {
    const Image first = frame_of(pattern, 0), later = frame_of(pattern, 4321);
    EXPECT_NE(first.pixels, later.pixels);
    for (int i = 0; i < first.size; ++i)
      ASSERT_EQ(first[i] == 0, later[i] == 0) << i;
  }
}

// The ramp value of the row is what most of the row shows.
int most_common(const Pal8* row, int w) {
  std::array<int, 256> count{};
  for (int x = 0; x < w; ++x)
    ++count[row[x]];
  return static_cast<int>(std::ranges::max_element(count) - count.begin());
}

TEST(Deep_lines, red_2_lies_on_a_gradient_from_223_that_saturates_halfway_down) {
  for (const int frame : {0, 100, 5000}) {
    const Image image = frame_of(bgp::bgp_deep_lines_red_2, frame);
    EXPECT_EQ(most_common(image.row(0), image.w), 223);
    EXPECT_EQ(most_common(image.row(96), image.w), 238); // 223 + int(0.0625 x 254)
    EXPECT_EQ(most_common(image.row(186), image.w), 253);
    EXPECT_EQ(most_common(image.row(188), image.w), 254);
    EXPECT_EQ(most_common(image.row(383), image.w), 254);
    for (const Pal8 p : std::span(image.row(0), image.w))
      EXPECT_GE(p, 223);
  }
}

// The zoomed quarter lands in the corner; the strip it leaves is black, and a frame too small
// for a quarter image keeps what it held.
TEST(Deep_lines, quarter_images_fit_any_frame_size) {
  for (const Pattern pattern : {bgp::bgp_deep_lines, bgp::bgp_deep_lines_2, bgp::bgp_deep_lines_red,
                                bgp::bgp_spline_zoom}) {
    const Image even = frame_of(pattern, 300);
    const Image odd = frame_of(pattern, 300, 515, 387);
    Image over_grey(515, 387, Pal8(77));
    pattern(over_grey, 300);
    EXPECT_EQ(over_grey.pixels, odd.pixels);
    for (int y = 0; y < odd.h; ++y)
      for (int x = 0; x < odd.w; ++x)
        ASSERT_EQ(odd(x, y), x < 512 && y < 384 ? even(x, y) : Pal8(0)) << x << ", " << y;
    for (const Veci size : {Veci(3, 100), Veci(100, 3)}) {
      Image tiny(size.x, size.y, Pal8(77));
      pattern(tiny, 300);
      EXPECT_EQ(colours_of(tiny), std::set<int>{77});
    }
  }
}

} // namespace
