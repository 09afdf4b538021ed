/*
 * Checks which pixels of a 3 by 2 image a rectangle with fractional, partly outside edges darkens.
 */
#include "game/scene/darken-rect.hpp"

#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/pictures.hpp"

namespace {

TEST(Darken_rect, darkens_the_floored_rectangle_clipped_to_the_image) {
  Game_dir dir;
  dir.open_built_assets();
  Image image = image_of({{200, 200, 200}, {200, 200, 200}});
  // The right edge is -5.5 + 7.6 = 2.1, so columns 0 and 1 go dark and column 2 keeps 200.
  darken_rect(image, Rect(-5.5f, 0.5f, 7.6f, 10), 255);
  EXPECT_EQ(rows_of(image), (Rows{{0, 0, 200}, {0, 0, 200}}));
  darken_rect(image, Rect(0, 0, 3, 0.9f), 255); // thinner than a pixel: nothing
  EXPECT_EQ(image(2, 0), Pal8(200));
  darken_rect(image, Rect(2, 0, 1, 1), -10); // alpha clamped to 0: no change
  EXPECT_EQ(image(2, 0), Pal8(200));
}

} // namespace
