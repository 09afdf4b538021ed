/*
 * Fills regions of small number grids and compares the whole grid afterwards, so pixels changed
 * outside the region show up as well as missed ones. The helper builds an image from the rows,
 * fills it from the seed and returns rows again, which leaves the input grid free for reuse.
 */
#include "engine/graphic/util/flood-fill.hpp"

#include "support/checks.hpp"
#include "support/pictures.hpp"

namespace {

Rows filled(cr<Rows> rows, Veci seed, Pal8 color) {
  Image image = image_of(rows);
  flood_fill(image, seed, color);
  return rows_of(image);
}

TEST(Flood_fill, fills_the_four_connected_region_and_stops_at_other_colours) {
  const Rows picture{
      {0, 0, 5, 0, 0}, {0, 5, 0, 5, 0}, {5, 0, 0, 0, 5}, {0, 5, 0, 5, 3}, {0, 0, 5, 0, 0}};
  EXPECT_EQ(
      filled(picture, {2, 2}, 9),
      (Rows{{0, 0, 5, 0, 0}, {0, 5, 9, 5, 0}, {5, 9, 9, 9, 5}, {0, 5, 9, 5, 3}, {0, 0, 5, 0, 0}}));
  // A region that reaches the edges ends there; diagonal neighbours are not joined.
  EXPECT_EQ(
      filled(picture, {0, 0}, 9),
      (Rows{{9, 9, 5, 0, 0}, {9, 5, 0, 5, 0}, {5, 0, 0, 0, 5}, {0, 5, 0, 5, 3}, {0, 0, 5, 0, 0}}));
}

TEST(Flood_fill, winding_regions_are_filled_whole) {
  const Rows spiral{{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 1, 0},
                    {0, 1, 1, 0, 1, 0}, {0, 1, 0, 0, 1, 0}, {0, 1, 1, 1, 1, 0}};
  // The top row and the right column are joined with each other only.
  EXPECT_EQ(filled(spiral, {3, 4}, 7), (Rows{{0, 0, 0, 0, 0, 0},
                                             {1, 1, 1, 1, 1, 0},
                                             {7, 7, 7, 7, 1, 0},
                                             {7, 1, 1, 7, 1, 0},
                                             {7, 1, 7, 7, 1, 0},
                                             {7, 1, 1, 1, 1, 0}}));
}

TEST(Flood_fill, a_seed_outside_or_of_the_fill_colour_changes_nothing) {
  const Rows picture{{1, 1}, {1, 2}};
  // The first three seeds lie just past the left, right and lower edges. The last one stands on
  // the 2 that is also the fill colour.
  for (const Veci seed : {Veci(-1, 0), Veci(2, 0), Veci(0, 2), Veci(1, 1)})
    EXPECT_EQ(filled(picture, seed, 2), picture) << seed.x << ", " << seed.y;
  Image empty;
  flood_fill(empty, {0, 0}, 2);
  EXPECT_TRUE(empty.empty());
}

TEST(Flood_fill, a_large_open_image_fills_completely) {
  Image image(512, 384, Pal8::black);
  // One region of 196,608 pixels: a fill that called itself once per pixel could run out of stack
  // here.
  flood_fill(image, {300, 200}, 254);
  EXPECT_TRUE(std::ranges::all_of(image, [](Pal8 p) { return p == 254; }));
}

} // namespace
