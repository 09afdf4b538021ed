// The maps of the per-pixel passes give what the passes give, and compose in order.
#include "engine/graphic/util/pixel-maps.hpp"

#include <cmath>

#include "engine/drawing-support.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/transform-pixels.hpp"
#include "support/checks.hpp"

namespace {

// A 256 x 1 picture of every index.
Image every_index() {
  Image image(256, 1);
  // Each pixel holds its own position, so after a map pixel i is simply entry i of that map.
  for (int i = 0; i < 256; ++i)
    image[i] = i;
  return image;
}

Image mapped(cr<Pixel_map> map) {
  Image image = every_index();
  map_pixels(image, map.data());
  return image;
}

TEST(Pixel_maps, contrast_and_darken_maps_do_what_their_passes_do) {
  // A made-up formula in which neighbouring amounts and pixels give different results, so a wrong
  // row or column shows: amount 1 on pixel 2 gives 17.
  fill_pair_table(table_sub_safe, [](int amount, int p) { return (p * 7 + amount * 3) % 256; });
  for (const real k : {0.f, 0.5f, 1.f, 1.7f, -2.f, real(NAN)}) {
    Image passed = every_index();
    apply_contrast(passed, k);
    EXPECT_EQ(mapped(contrast_map(k)).pixels, passed.pixels) << k;
  }
  // Amounts below 0 and above 255 have no row in the table, so map and pass must limit them alike.
  for (const int amount : {-5, 0, 1, 73, 255, 1000}) {
    Image passed = every_index();
    darken(passed, amount);
    EXPECT_EQ(mapped(darken_map(amount)).pixels, passed.pixels) << amount;
  }
}

TEST(Pixel_maps, a_composed_map_is_the_first_then_the_second) {
  fill_pair_table(table_sub_safe, [](int amount, int p) { return std::max(p - amount, 0); });
  Image both = every_index();
  apply_contrast(both, 0.5f);
  darken(both, 73);
  EXPECT_EQ(mapped(compose(contrast_map(0.5f), darken_map(73))).pixels, both.pixels);

  Pixel_map halve, add_one;
  for (int i = 0; i < 256; ++i)
    halve[i] = static_cast<std::uint8_t>(i / 2), add_one[i] = static_cast<std::uint8_t>(i + 1);
  const Pixel_map halve_first = compose(halve, add_one), add_first = compose(add_one, halve);
  // At 9 the two orders agree: 9 / 2 + 1 = 5 and (9 + 1) / 2 = 5. At 10 they part, 5 + 1 = 6
  // against 11 / 2 = 5, which fixes that the first argument is applied first.
  EXPECT_EQ(halve_first[9], 5);
  EXPECT_EQ(add_first[9], 5);
  EXPECT_EQ(halve_first[10], 6);
  EXPECT_EQ(add_first[10], 5);
  EXPECT_EQ(add_first[255], 0); // 256 wraps to 0 before halving
}

} // namespace
