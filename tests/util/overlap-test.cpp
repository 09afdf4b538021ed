/*
 * Checks any_overlap(), which tells whether two rectangles of a list share some area. Hand-made
 * cases cover the borders, a plain comparison of every pair serves as reference for random lists,
 * and a very long list guards the running time.
 */
#include "support/overlap.hpp"

#include <random>

#include "support/checks.hpp"

namespace {

// Strict comparisons let rectangles share an edge. The size checks are needed as well: a width of
// 0 at x = 2 would otherwise pass as lying inside 0 to 4.
bool overlap(cr<Rect64> a, cr<Rect64> b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Overlap, cases) {
  struct Case {
    Cstr name;
    std::vector<Rect64> rects;
    bool expected;
  };
  // 2^40 does not fit in 32 bits, so coordinates cut short would fail the last case.
  constexpr std::int64_t far = std::int64_t{1} << 40;
  const Case cases[]{
      {"none", {}, false},
      {"one", {{0, 0, 4, 4}}, false},
      {"side by side", {{0, 0, 4, 4}, {4, 0, 4, 4}, {0, 4, 4, 4}, {4, 4, 4, 4}}, false},
      {"a shared corner pixel", {{0, 0, 4, 4}, {3, 3, 4, 4}}, true},
      {"one inside another", {{0, 0, 10, 10}, {2, 2, 1, 1}}, true},
      {"the same twice", {{5, 5, 2, 3}, {5, 5, 2, 3}}, true},
      {"a cross", {{0, 4, 10, 2}, {4, 0, 2, 10}}, true},
      {"no area", {{0, 0, 0, 10}, {0, 0, 10, 0}, {0, 0, 3, 3}}, false},
      {"found past a rectangle the sweep has left",
       {{0, 0, 2, 2}, {0, 10, 9, 2}, {5, 11, 1, 1}},
       true},
      {"far away and negative", {{-far, -far, far, far}, {0, 0, far, far}, {-1, -1, 2, 2}}, true},
  };
  for (cr<Case> c : cases)
    EXPECT_EQ(any_overlap(c.rects), c.expected) << c.name;
}

TEST(Overlap, agrees_with_comparing_every_pair) {
  std::mt19937 random(5);
  // Small positions make hits common, and sides from 0 mix in rectangles without area.
  std::uniform_int_distribution<int> position(0, 30), side(0, 6), count(0, 12);
  int overlapping = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<Rect64> rects(count(random));
    for (Rect64& r : rects)
      r = {position(random), position(random), side(random), side(random)};
    bool expected = false;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        expected = expected || overlap(rects[i], rects[j]);
    overlapping += expected;
    ASSERT_EQ(any_overlap(rects), expected) << round;
  }
  // Guards the test itself: both answers must occur in more than 300 of the 3000 rounds.
  EXPECT_GT(overlapping, 300);
  EXPECT_LT(overlapping, 2700);
}

TEST(Overlap, a_long_column_of_touching_rectangles_is_quick_and_free) {
  std::vector<Rect64> column;
  // Comparing every pair would take about 20 billion steps here.
  for (int i = 0; i < 200'000; ++i)
    column.emplace_back(0, i, 1, 1);
  EXPECT_FALSE(any_overlap(column));
  // Covers rows 123456 and 123457, both already taken.
  column.emplace_back(0, 123'456, 1, 2);
  EXPECT_TRUE(any_overlap(column));
}

} // namespace
