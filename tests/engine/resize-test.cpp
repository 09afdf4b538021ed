/*
 * Runs the nearest-neighbour and the bilinear resizer over small pictures with known pixels and
 * compares the results row by row, together with the size limit, empty input and the number of
 * threads.
 */
#include "engine/graphic/util/resize.hpp"

#include "engine/drawing-support.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

TEST(Resize, same_size_copies_and_zero_sides_empty) {
  const Image src = image_of({{1, 2}, {3, 4}});
  for (const auto resize : {resize_neighbor, resize_bilinear}) {
    EXPECT_EQ(rows_of(resize(src, 2, 2)), rows_of(src));
    EXPECT_TRUE(resize(src, 0, 5).empty());
    EXPECT_TRUE(resize(Image(), 4, 4).empty());
    // Made anew in each pass, so the count of 1 belongs to one resizer. A side of 16385 is
    // refused, while the next test still stretches to 16384.
    const Log_capture log;
    EXPECT_TRUE(resize(src, 16385, 2).empty());
    EXPECT_EQ(log.count("bad sizes for image init"), 1);
  }
}

TEST(Resize, nearest_neighbour_repeats_and_skips_pixels) {
  EXPECT_EQ(rows_of(resize_neighbor(image_of({{1, 2}, {3, 4}}), 4, 3)),
            (Rows{{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}}));
  // Six columns onto three is a step of 2, so columns 0, 2 and 4 are taken.
  EXPECT_EQ(rows_of(resize_neighbor(image_of({{1, 2, 3, 4, 5, 6}}), 3, 1)), (Rows{{1, 3, 5}}));
  const Image large = test_picture(3, 3);
  const Image stretched = resize_neighbor(large, 16384, 3); // rounding must stay inside
  EXPECT_EQ(stretched(16383, 0), large(2, 0));
}

TEST(Resize, nearest_neighbour_on_one_and_on_eight_threads) {
  const Image src = test_picture(37, 23);
  const auto run = [&] { return rows_of(resize_neighbor(src, 200, 90)); };
  EXPECT_EQ(on_threads(1, run), on_threads(8, run));
}

TEST(Resize, bilinear_mixes_towards_the_far_neighbour) {
  fill_numeric_alpha_table();
  // Whole source positions keep their pixel; past the last column the neighbour is black.
  EXPECT_EQ(rows_of(resize_bilinear(image_of({{0, 100}}), 4, 1)), (Rows{{0, 49, 100, 50}}));
  EXPECT_EQ(rows_of(resize_bilinear(image_of({{200}, {100}}), 1, 4)),
            (Rows{{200}, {150}, {100}, {50}}));
  // The step is 2 both ways, so the samples fall on whole positions (0, 0) and (2, 0) and nothing
  // is averaged in.
  const Image half = resize_bilinear(image_of({{10, 20, 30, 40}, {50, 60, 70, 80}}), 2, 1);
  EXPECT_EQ(rows_of(half), (Rows{{10, 30}}));
}

} // namespace
