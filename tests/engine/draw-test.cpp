/*
 * Checks the drawing primitives for lines, splines, rectangles, circles and crosses by the exact
 * pixels they set in small images. Expected results are written out as rows, taken from a simple
 * reference written in the test, or compared between two forms of the same shape. Blends that add
 * 1 to the background reveal pixels that are visited more than once. Tests that go through a blend
 * table fill that global table first, so they do not need the built ones.
 */
#include "engine/graphic/util/draw.hpp"

#include <cmath>

#include "engine/drawing-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/random-drawing.hpp"
#include "support/checks.hpp"
#include "support/pictures.hpp"

namespace {

// Lists the pixels that are not 0, row by row from the top and from left to right within a row, so
// front is the topmost and back the lowest. A shape drawn in colour 0 would not be seen.
std::vector<Veci> lit(cr<Image> image) {
  std::vector<Veci> points;
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      if (image(x, y) != 0)
        points.emplace_back(x, y);
  return points;
}

Rows drawn(int w, int h, auto draw) {
  Image image(w, h);
  draw(image);
  return rows_of(image);
}

TEST(Line, rounds_its_ends_half_away_from_zero) {
  Image image(6, 1);
  // 0.5 rounds to 1 and 3.4 to 3, and both ends are drawn, which makes three pixels.
  draw_line(image, {0.5f, 0}, {3.4f, 0}, 7);
  EXPECT_EQ(rows_of(image), (Rows{{0, 7, 7, 7, 0, 0}}));
  // Both ends round to (5, 0), and a line without length still sets its one pixel.
  draw_line(image, {5, 0}, {5.4f, 0.4f}, 3);
  EXPECT_EQ(rows_of(image), (Rows{{0, 7, 7, 7, 0, 3}}));
}

TEST(Line, joins_its_ends_in_all_eight_octants) {
  const Veci centre(20, 20);
  for (const Veci end : {Veci(9, 3), Veci(3, 9), Veci(-3, 9), Veci(-9, 3), Veci(-9, -3),
                         Veci(-3, -9), Veci(3, -9), Veci(9, -3), Veci(7, -7), Veci(-7, 7)}) {
    for (const auto& [from, to] : {std::pair{centre, centre + end}, {centre + end, centre}}) {
      Image image(41, 41);
      draw_line(image, Vec(from), Vec(to), 1);
      const std::vector<Veci> points = lit(image);
      // One pixel for each step along the longer axis, plus the starting one: an end at (9, 3)
      // gives 10 pixels.
      EXPECT_EQ(std::ssize(points), std::max(std::abs(end.x), std::abs(end.y)) + 1);
      EXPECT_EQ(image(from.x, from.y), 1) << from.x << ", " << from.y << " to " << to.x;
      EXPECT_EQ(image(to.x, to.y), 1) << from.x << ", " << from.y << " to " << to.x;
    }
  }
}

TEST(Line, clipping_keeps_the_pixels_of_the_whole_line) {
  // Drawn into a small window, a line shows what the same line shows in a large image.
  const std::pair<Vec, Vec> lines[]{
      {{-30.2f, -7}, {50.7f, 31}}, {{13, -40}, {-5, 60.4f}}, {{-100, 3}, {200, 9}},
      {{45, 45}, {-20, -3}},       {{5, 5}, {12, 30}},       {{-3, 2}, {-1, 40}},
  };
  // The large image shifts the line by 40 and the small one by -10 and -8, so the matching cut
  // begins at 40 + 10 = 50 and 40 + 8 = 48. The shifts are whole numbers and leave the fractions
  // of the ends alone.
  const Vec window(10, 8);
  for (const auto& [a, b] : lines) {
    Image large(100, 100), small(20, 16);
    draw_line(large, a + Vec(40, 40), b + Vec(40, 40), 1);
    draw_line(small, a - window, b - window, 1);
    EXPECT_EQ(rows_of(small), rows_of(cut(large, {50, 48, 20, 16}))) << a.x << ", " << a.y;
  }
}

// Lines between whole pixels, inside, across the edges and outside, blended into a random picture:
// every step of the walk from end to end, in 16.16 fixed point along the shorter axis, is blended
// where it lands inside.
TEST(Line, blends_each_step_of_its_walk_that_lands_inside) {
  Random_drawing random(5);
  // A slow reference that walks the whole line and tests each pixel against the borders, so it
  // needs no clipping. draw_line has to match it pixel by pixel, also where the line enters the
  // picture midway.
  const auto plain = [](Image& image, Veci a, Veci b, Pal8 colour, blend_pf bf) {
    const bool steep = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    const int along_a = steep ? a.y : a.x, along_b = steep ? b.y : b.x;
    const int across_a = steep ? a.x : a.y, across_b = steep ? b.x : b.y;
    const std::int64_t length = std::abs(along_b - along_a), dir = along_b < along_a ? -1 : 1;
    // The division drops the remainder, and a line of length 0 gets step 0 to avoid dividing by
    // zero. From (0, 0) to (3, 1) the step is 21845; with the starting half of 32768 the sums are
    // 32768, 54613, 76458 and 98303, which gives rows 0, 0, 1 and 1.
    const std::int64_t step = length == 0 ? 0 : std::int64_t{across_b - across_a} * 65536 / length;
    for (std::int64_t i = 0; i <= length; ++i) {
      const auto along = static_cast<int>(along_a + dir * i);
      const auto across =
          static_cast<int>((std::int64_t{across_a} * 65536 + 32768 + step * i) >> 16);
      const int x = steep ? across : along, y = steep ? along : across;
      if (x >= 0 && x < image.w && y >= 0 && y < image.h)
        image(x, y) = bf(colour, image(x, y), 0);
    }
  };
  const auto count_up = [](Pal8, Pal8 bg, int) { return Pal8(bg + 1); };
  // blend_max reads this global table, so it is filled before the loop uses it.
  fill_pair_table(table_max, [](int in, int bg) { return std::max(in, bg); });
  // count_up exposes a pixel that is blended twice or left out, which blend_max can hide, while
  // blend_max depends on the colour, which count_up ignores.
  for (const blend_pf bf : {blend_pf{count_up}, blend_pf{blend_max}}) {
    Image expected = random.picture(61, 37);
    Image drawn = expected;
    for (int i = 0; i < 300; ++i) {
      const Veci a(random.between(-20, 80), random.between(-20, 56));
      // Every second line ends inside the picture, so that enough of them are visible; the others
      // may lie wholly outside.
      const Veci b = i % 2 == 0 ? Veci(random.between(0, 60), random.between(0, 36))
                                : Veci(random.between(-20, 80), random.between(-20, 56));
      const Pal8 colour = random.below(256);
      plain(expected, a, b, colour, bf);
      draw_line(drawn, Vec(a), Vec(b), colour, bf);
    }
    EXPECT_EQ(rows_of(drawn), rows_of(expected));
  }
}

TEST(Line, huge_and_non_finite_ends_are_clipped_or_skipped) {
  Image image(8, 4);
  draw_line(image, {-1e30f, 2}, {1e30f, 2}, 1);
  EXPECT_EQ(rows_of(image)[2], std::vector<int>(8, 1));
  // Both ends lie far to the left, so nothing is added and the count stays at the 8 pixels of row
  // 2.
  draw_line(image, {-1e30f, 0}, {-1e29f, 0}, 1);
  EXPECT_EQ(lit(image).size(), 8u);
  for (const real bad : {NAN, INFINITY}) {
    // An end that is infinite or not a number skips the whole line, even though the other end is
    // inside.
    draw_line(image, {0, 0}, {bad, 3}, 1);
    draw_line(image, {bad, 1}, {3, 1}, 1);
  }
  EXPECT_EQ(lit(image).size(), 8u);
}

TEST(Line, diff_lines_and_boxes_invert_what_is_under_them) {
  fill_pair_table(table_diff, [](int in, int bg) { return std::abs(in - bg); });
  Image image = image_of({{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 120}});
  // The difference is taken against 255, so 10 becomes 245. In the rectangle below, 110 is its
  // centre and stays, and its bottom edge falls outside the three rows.
  draw_line_diff(image, {0, 0}, {3, 0});
  draw_rect_diff(image, {1, 1, 3, 3});
  EXPECT_EQ(rows_of(image), (Rows{{245, 235, 225, 215}, {50, 195, 185, 175}, {90, 155, 110, 135}}));
}

TEST(Spline, runs_from_the_second_point_to_the_third) {
  Image image(40, 10);
  draw_spline(image, {0, 5}, {10, 5}, {20, 5}, {30, 5}, 4);
  const std::vector<Veci> points = lit(image);
  // The curve covers x from 10 to 20 with both ends included, so 11 pixels; the outer two points
  // are not drawn themselves.
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points.front(), Veci(10, 5));
  EXPECT_EQ(points.back(), Veci(20, 5));
}

TEST(Rect, outlines_need_more_than_two_pixels_and_round) {
  const auto outline = [](real w) {
    // The width is compared with 2 before it is rounded: 2 draws nothing, 2.4 passes and then
    // covers two columns, and 2.6 covers three. The left edge of 0.6 rounds to column 1.
    return drawn(5, 4, [w](Image& i) { draw_rect_plain(i, {0.6f, 0, w, 3}, 1); });
  };
  EXPECT_EQ(outline(2), drawn(5, 4, [](Image&) {}));
  EXPECT_EQ(outline(2.4f),
            (Rows{{0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}}));
  EXPECT_EQ(outline(2.6f),
            (Rows{{0, 1, 1, 1, 0}, {0, 1, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}));
}

TEST(Rect, outline_blends_every_pixel_once) {
  // Adds the optional argument too, so a value other than 1 means that a corner was blended twice
  // or that the argument was not 0.
  const auto count_up = [](Pal8, Pal8 bg, int optional) { return Pal8(bg + 1 + optional); };
  EXPECT_EQ(drawn(5, 4,
                  [&](Image& i) {
                    draw_rect(i, {-1, 0, 5, 4}, 1, count_up);
                  }),
            (Rows{{1, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {1, 1, 1, 1, 0}}));
  Image image(4, 4);
  // The box surrounds the image, but its edges are far outside, so an outline leaves no pixel.
  draw_rect(image, {-1e20f, -1e20f, 2e20f, 2e20f}, 1, count_up);
  draw_rect(image, {0, 0, NAN, 5}, 1, count_up);
  EXPECT_EQ(lit(image).size(), 0u);
}

TEST(Rect, filled_rectangles_floor_their_corners_and_clip) {
  EXPECT_EQ(drawn(6, 6,
                  [](Image& i) {
                    // The corners floor to -6 and to floor(4.5) = 4, and the end is exclusive, so
                    // columns and rows 0 to 3 remain.
                    draw_rect_filled(i, {-5.5f, -5.5f, 10, 10}, 1, blend_past);
                  }),
            drawn(6, 6, [](Image& i) {
              draw_rect_filled(i, {0, 0, 4, 4}, 1, blend_past);
            }));
  EXPECT_EQ(lit(image_of(drawn(6, 6,
                               [](Image& i) {
                                 draw_rect_filled(i, {-5.5f, -5.5f, 10, 10}, 1, blend_past);
                               })))
                .back(),
            Veci(3, 3));
  EXPECT_EQ(drawn(3, 2,
                  [](Image& i) {
                    // Both 1 and 1.9 floor to 1, so the box has no columns although its width is
                    // above 0.
                    draw_rect_filled(i, {1, 0, 0.9f, 5}, 1, blend_past);
                  }),
            (Rows{{0, 0, 0}, {0, 0, 0}}));
  fill_pair_table(table_blend_readable, [](int in, int bg) { return (in + bg) / 2; });
  Image image(3, 1, 100);
  // The table holds the mean, so colour 0 turns 100 into 50. The box reaches beyond the image and
  // is cut off there.
  draw_rect_readable(image, {1, 0, 5, 5}, 0);
  EXPECT_EQ(rows_of(image), (Rows{{100, 50, 50}}));
}

TEST(Rect, a_large_filled_box_blends_each_pixel_as_a_small_one_does) {
  fill_pair_table(table_add, [](int in, int bg) { return std::min(255, in + bg); });
  const Image picture = test_picture(64, 48);
  // One box has fractional corners and begins left of the image, one is tiny and inside, and one
  // runs over the top, right and bottom edges.
  for (const Rect box : {Rect(-3.5f, 2.2f, 40, 30), Rect(5, 5, 3, 3), Rect(60, -10, 100, 100)}) {
    Image filled = picture;
    draw_rect_filled(filled, box, 9, blend_add);
    Image expected = picture;
    // The reference asks for each pixel whether it lies between the floored corners, which leaves
    // no room for errors at the ends of a row.
    for (int y = 0; y < expected.h; ++y)
      for (int x = 0; x < expected.w; ++x)
        if (x >= std::floor(box.x) && x < std::floor(box.x + box.w) && y >= std::floor(box.y) &&
            y < std::floor(box.y + box.h))
          expected(x, y) = blend_add(9, expected(x, y));
    EXPECT_EQ(rows_of(filled), rows_of(expected)) << box.x << ", " << box.y;
  }
}

TEST(Circle, outline_and_disc_around_the_centre) {
  EXPECT_EQ(
      drawn(5, 5,
            [](Image& i) {
              // The fractions of the centre are dropped: 2.7 becomes 2, where rounding would move
              // the circle one column to the right.
              draw_circle(i, {2.7f, 2.2f}, 2, 1);
            }),
      (Rows{{0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {1, 0, 0, 0, 1}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 0}}));
  Image large(21, 21);
  draw_circle(large, {10, 10}, 10, 1);
  for (const Veci p : lit(large)) {
    EXPECT_NEAR(length(Vec(p - Veci(10, 10))), 10, 1.5);
    // With the centre at 10, 20 - x mirrors a pixel and swapping x and y reflects it on the
    // diagonal, so together they check all eight parts of the circle.
    EXPECT_EQ(large(20 - p.x, p.y), 1);
    EXPECT_EQ(large(p.y, p.x), 1);
  }
  EXPECT_EQ(
      drawn(5, 5,
            [](Image& i) {
              draw_circle_filled(i, {2, 2}, 2, 1);
            }),
      (Rows{{0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}}));
  // Radius 0 gives no outline at all, while the disc below still sets its centre pixel.
  EXPECT_EQ(lit(image_of(drawn(5, 5, [](Image& i) { draw_circle(i, {2, 2}, 0, 1); }))).size(), 0u);
  EXPECT_EQ(lit(image_of(drawn(5, 5,
                               [](Image& i) {
                                 draw_circle_filled(i, {2, 2}, 0, 1);
                               }))),
            (std::vector{Veci(2, 2)}));
}

// The blended forms trace the same pixels; the circle visits its axis and diagonal points twice.
TEST(Circle, blended_line_and_circle_trace_the_plain_pixels) {
  const auto count_up = [](Pal8, Pal8 bg, int) { return Pal8(bg + 1); };
  const auto plain_line = [](Image& i) { draw_line(i, {-3.5f, 1.2f}, {12.6f, 7.7f}, 1); };
  EXPECT_EQ(drawn(10, 8, plain_line), drawn(10, 8, [&](Image& i) {
              draw_line(i, {-3.5f, 1.2f}, {12.6f, 7.7f}, 9, count_up);
            }));
  Image plain(21, 21), blended(21, 21);
  draw_circle(plain, {10.5f, 10.9f}, 7, 1);
  draw_circle(blended, {10.5f, 10.9f}, 7, 1, count_up);
  EXPECT_EQ(lit(plain), lit(blended));
  // A blend that is not idempotent therefore counts double at such points, which callers of the
  // blended circle have to expect.
  EXPECT_EQ(blended(17, 10), 2); // on the axis
  EXPECT_EQ(blended(10, 3), 2);
  EXPECT_EQ(blended(16, 8), 1);
  Image image(3, 3);
  draw_circle(image, {1, 1}, 0, 1, count_up);
  draw_circle(image, {NAN, 1}, 2, 1, count_up);
  EXPECT_EQ(lit(image).size(), 0u);
}

TEST(Circle, far_or_clipped_circles_draw_only_what_is_inside) {
  EXPECT_EQ(drawn(3, 3,
                  [](Image& i) {
                    // The centre is left of the image, so only the right side shows: (1, 1) on the
                    // axis, and (0, 0) and (0, 2) next to it.
                    draw_circle(i, {-1, 1}, 2, 1);
                  }),
            (Rows{{1, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
  EXPECT_EQ(drawn(3, 3,
                  [](Image& i) {
                    draw_circle_filled(i, {4, 1}, 2, 1);
                  }),
            (Rows{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}));
  Image image(3, 3);
  // The centre does not fit an int, and the square of the radius, 2 to the power of 60, does not
  // fit 32 bits.
  draw_circle(image, {1e20f, 0}, 1 << 30, 1);
  draw_circle_filled(image, {NAN, 0}, 3, 1);
  EXPECT_EQ(lit(image).size(), 0u);
}

TEST(Cross, is_a_plus_sign_of_seven_pixels) {
  Image image(21, 21);
  draw_cross(image, {10, 10}, 1);
  const std::vector<Veci> points = lit(image);
  // Two arms of seven pixels share the centre, so 13 are lit.
  EXPECT_EQ(points.size(), 13u);
  for (const Veci p : points)
    EXPECT_TRUE((p.x == 10 && std::abs(p.y - 10) <= 3) || (p.y == 10 && std::abs(p.x - 10) <= 3));
  // The upright arm is in column -1 and not visible; the level one runs from -4 to 2 and leaves
  // three pixels.
  EXPECT_EQ(lit(image_of(drawn(3, 3, [](Image& i) { draw_cross(i, {-1, 1}, 1); }))).size(), 3u);
}

TEST(Primitives, do_nothing_on_an_empty_image) {
  // An image without pixels has no valid position, so a single write would go out of bounds.
  Image none;
  draw_line(none, {0, 0}, {5, 5}, 1);
  draw_spline(none, {}, {}, {5, 5}, {5, 5}, 1);
  draw_rect_plain(none, {0, 0, 5, 5}, 1);
  draw_rect_filled(none, {0, 0, 5, 5}, 1, blend_past);
  draw_circle(none, {2, 2}, 2, 1);
  draw_circle_filled(none, {2, 2}, 2, 1);
  draw_cross(none, {2, 2}, 1);
  EXPECT_TRUE(none.empty());
}

} // namespace
