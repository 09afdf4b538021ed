/*
 * Compares convex_overlap with known answers for squares and with an independent separating-axis
 * calculation on random polygons. For the random pairs, random_convex supplies the shapes and the
 * sign of separation() the expected answer. The last test limits the number of rounds through the
 * third argument.
 */
#include "util/math/convex-overlap.hpp"

#include <algorithm>
#include <numbers>
#include <random>

#include "support/checks.hpp"

namespace {

using Points = std::vector<Vec>;

// Corners go round the outline in order, as separation() takes neighbours in the list for edges.
Points square(Vec centre, real half) {
  return {centre + Vec(-half, -half), centre + Vec(half, -half), centre + Vec(half, half),
          centre + Vec(-half, half)};
}

// The gap between the two polygons along the axis that separates them most; negative when they
// overlap on every edge normal (the separating-axis test).
real separation(cr<Points> a, cr<Points> b) {
  real best = -1e30f;
  for (cr<Points> polygon : {a, b})
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      // The modulo joins the last corner to the first, closing the outline.
      const Vec edge = polygon[(i + 1) % polygon.size()] - polygon[i];
      const Vec axis = normalize_stable(-edge.y, edge.x);
      const auto [min_a, max_a] = std::ranges::minmax(a, {}, [&](Vec p) { return dot(p, axis); });
      const auto [min_b, max_b] = std::ranges::minmax(b, {}, [&](Vec p) { return dot(p, axis); });
      // Both orders are tried, as either polygon may come first on the axis. Spans -2..2 and 8..12
      // give 8 - 2 = 6 and -2 - 12 = -14, so the gap is 6.
      best = std::max(
          best, std::max(dot(min_b, axis) - dot(max_a, axis), dot(min_a, axis) - dot(max_b, axis)));
    }
  return best;
}

Points random_convex(std::mt19937& random) {
  std::uniform_real_distribution<float> centre(-20, 20), radius(1, 12), turn(0, 1);
  std::uniform_int_distribution<int> corners(3, 8);
  const Vec middle(centre(random), centre(random));
  std::vector<float> angles(static_cast<std::size_t>(corners(random)));
  for (float& angle : angles)
    angle = turn(random) * 2 * std::numbers::pi_v<float>;
  // Points on one circle form a convex polygon only when taken in angular order; unsorted, the
  // edges could cross.
  std::ranges::sort(angles);
  const real r = radius(random);
  Points points;
  for (float angle : angles)
    points.push_back(middle + Vec(std::cos(angle), std::sin(angle)) * r);
  return points;
}

TEST(Convex_overlap, identical_polygons_overlap_from_a_zero_start_direction) {
  const Points a = square({5, 5}, 2);
  EXPECT_TRUE(convex_overlap(a, a));
}

TEST(Convex_overlap, separated_and_nested_squares) {
  EXPECT_FALSE(convex_overlap(square({0, 0}, 2), square({10, 0}, 2)));
  // The x spans -2..2 and 2..4 merely touch; the y spans -2..2 and 2.5..4.5 leave a gap of 0.5,
  // which decides.
  EXPECT_FALSE(convex_overlap(square({0, 0}, 2), square({3, 3.5f}, 1)));
  EXPECT_TRUE(convex_overlap(square({0, 0}, 5), square({1, -1}, 1)));
  EXPECT_TRUE(convex_overlap(square({0, 0}, 2), square({3, 0}, 2)));
}

TEST(Convex_overlap, agrees_with_the_separating_axis_test_on_random_pairs) {
  // The constant seed repeats the same pairs on each run with the same standard library.
  std::mt19937 random(2024);
  int overlapping = 0, apart = 0;
  for (int i = 0; i < 20'000; ++i) {
    const Points a = random_convex(random), b = random_convex(random);
    const real gap = separation(a, b);
    if (std::abs(gap) < 1e-3f)
      continue; // touching: either answer is right
    const bool overlap = gap < 0;
    EXPECT_EQ(convex_overlap(a, b), overlap) << "pair " << i << ", gap " << gap;
    (overlap ? overlapping : apart) += 1;
  }
  // The comparison says little unless both outcomes turn up often among the pairs.
  EXPECT_GT(overlapping, 1000);
  EXPECT_GT(apart, 1000);
}

TEST(Convex_overlap, gives_up_as_no_overlap_after_its_rounds) {
  const Points a = square({0, 0}, 5), b = square({1, 1}, 5);
  EXPECT_TRUE(convex_overlap(a, b));
  EXPECT_FALSE(convex_overlap(a, b, 0));
}

} // namespace
