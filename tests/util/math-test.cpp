/*
 * Checks the small maths helpers and the scope guard against values worked out by hand. Most
 * checks are tables of input and expected result run through one loop, with the input streamed
 * into the failure message to tell the rows apart. Results are compared exactly where floats can
 * hold them and with a tolerance where trigonometry is involved.
 */
#include <stdexcept>

#include "support/checks.hpp"
#include "util/cleanup-guard.hpp"
#include "util/math/angle.hpp"
#include "util/math/rect.hpp"
#include "util/math/timer.hpp"
#include "util/math/vec.hpp"
#include "util/math/xorshift.hpp"

namespace {

TEST(Angle, ring_deg_wraps_by_whole_turns) {
  // -360 gives 360 and not 0, while 720 gives 0, so the two ends of the range are not
  // interchangeable. For -720.5, three turns are added: -720.5 + 1080 = 359.5.
  const std::pair<real, real> cases[]{{-360, 360},       {720, 0}, {-90, 270},      {450, 90},
                                      {-720.5f, 359.5f}, {0, 0},   {359.5f, 359.5f}};
  for (const auto& [degrees, wrapped] : cases)
    EXPECT_EQ(ring_deg(degrees), wrapped) << degrees;
}

TEST(Angle, vec_to_deg_gives_the_direction_in_zero_to_360) {
  // A plain atan2 would turn {-0.f, 0} into 180, so this row pins the zero vector to 0 whatever
  // the sign of its zeros. In the last row 3.4641016 is 2√3, hence 60 degrees.
  const std::pair<Vec, real> cases[]{{{0, 0}, 0},    {{0, 1}, 90},         {{0, -1}, 270},
                                     {{-1, 0}, 180}, {{1, 0}, 0},          {{1, 1}, 45},
                                     {{1, -1}, 315}, {{-1, -1}, 225},      {{-1, 1}, 135},
                                     {{-0.f, 0}, 0}, {{2, 3.4641016f}, 60}};
  for (const auto& [v, degrees] : cases)
    EXPECT_NEAR(vec_to_deg(v), degrees, 1e-4) << v.x << ", " << v.y;
}

TEST(Timer, counts_the_periods_that_ended) {
  struct Case {
    Timer timer;
    Delta_time dt;
    uint count;
    // Time left that is expected after the update, not before it.
    Seconds remaining;
  };
  // Reaching exactly 0 counts as an end. When max_count cuts the counting short, the unpaid time
  // is dropped and a full period starts: 1 - 9 = -8 counts at -8 and -4, then remaining is 4. A
  // limit of 2.5 allows 2, and a period of 0 yields one count and keeps remaining at 7.
  const Case cases[]{
      {{.remaining = 1, .period = 4, .max_count = 30}, 9, 3, 4}, // -8, -4, 0 count, 4 does not
      {{.remaining = 1, .period = 4, .max_count = 2}, 9, 2, 4},
      {{.remaining = 1, .period = 4, .max_count = 30}, 0.5, 0, 0.5},
      {{.remaining = 1, .period = 4, .max_count = 30}, 1, 1, 4},
      {{.remaining = 1, .period = 4, .max_count = 2.5}, 100, 2, 4},
      {{.remaining = 7, .period = 0, .max_count = 30}, 100, 1, 7},
      {Timer::of_period(4), 3.5, 0, 0.5},
      {Timer::of_period(4), 4, 1, 4},
      {Timer::of_period(4), 100, 25, 4},
      {Timer::of_period(4, 2), 100, 2, 4},
  };
  // Taken by value because update() changes the timer and the table is const.
  for (Case c : cases) {
    EXPECT_EQ(c.timer.update(c.dt), c.count) << c.dt;
    EXPECT_EQ(c.timer.remaining, c.remaining) << c.dt;
  }
}

TEST(Vec, normalize_stable_keeps_the_zero_vector) {
  EXPECT_EQ(normalize_stable(0, 0), Vec(0, 0));
  EXPECT_EQ(normalize_stable(3, 4), Vec(0.6f, 0.8f));
  EXPECT_EQ(normalize_stable(0, -2), Vec(0, -1));
  // Floor goes towards minus infinity; truncation would turn -0.5 into 0.
  EXPECT_EQ(vec_floor({-0.5f, 1.5f}), Vec(-1, 1));
}

TEST(Vec, minkowski_support_takes_the_earlier_point_of_equal_products) {
  const std::vector<Vec> a{{0, 0}, {2, 0}}, b{{1, 1}};
  // The result is the farthest point of a along the direction minus the farthest point of b
  // against it: (2, 0) - (1, 1) = (1, -1).
  EXPECT_EQ(minkowski_support(a, b, {1, 0}), Vec(1, -1));
  const std::vector<Vec> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, point{{0, 0}};
  // (1, 0) and (1, 1) both have the product 1, and the one listed first wins. Changing the
  // comparison to accept equals would return (1, 1).
  EXPECT_EQ(minkowski_support(square, point, {1, 0}), Vec(1, 0));
  EXPECT_EQ(minkowski_support(square, point, {0, 1}), Vec(1, 1));
  EXPECT_EQ(minkowski_support(point, square, {1, 0}), Vec(0, 0));
  EXPECT_EQ(minkowski_support(point, square, {0, -1}), Vec(-1, -1));
}

TEST(Rect, touches_includes_the_edges_and_corners) {
  const Rect box(10, 20, 30, 40); // right edge 40, bottom edge 60
  const std::pair<Rect, bool> cases[]{
      {{15, 25, 5, 5}, true},     {{0, 0, 100, 100}, true}, {{40, 30, 5, 5}, true},
      {{5, 60, 5, 5}, true},      {{40, 60, 1, 1}, true},   {{0, 0, 10, 20}, true},
      {{40.5f, 30, 5, 5}, false}, {{15, 61, 5, 5}, false},  {{0, 0, 9.5f, 100}, false},
      {{15, 0, 5, 19.5f}, false}, {{15, 25, 0, 0}, true},
  };
  for (const auto& [other, expected] : cases) {
    // Each pair is tried both ways round, since touching must not depend on the order of the
    // arguments.
    EXPECT_EQ(touches(box, other), expected) << other.x << ", " << other.y;
    EXPECT_EQ(touches(other, box), expected) << other.x << ", " << other.y << " swapped";
  }
  // Also requires touches() to be usable in constant expressions; the two squares share just the
  // corner (2, 2).
  static_assert(touches(Recti(0, 0, 2, 2), Recti(2, 2, 2, 2)));
}

TEST(Xorshift, gives_marsaglias_xor128_sequence) {
  // The braces list the state words in the reverse order of from_xyzw, and both generators must
  // start with the same number.
  Xorshift128 generator{88'675'123, 521'288'629, 362'436'069, 123'456'789};
  EXPECT_EQ(generator.next(), 3'701'687'786u);
  EXPECT_EQ(generator.next(), 458'299'110u);
  EXPECT_EQ(generator.next(), 2'500'872'618u);
  Xorshift128 from_words =
      Xorshift128::from_xyzw(123'456'789, 362'436'069, 521'288'629, 88'675'123);
  EXPECT_EQ(from_words.next(), 3'701'687'786u);
}

TEST(Cleanup_guard, runs_its_actions_on_entry_and_on_every_way_out) {
  Strs events;
  {
    const Cleanup_guard guard([&] { events.push_back("entry"); },
                              [&] { events.push_back("exit"); });
    events.push_back("body");
  }
  try {
    // An empty action is accepted on either side. Here the exit action has to run while the
    // exception unwinds the block, before the handler is entered.
    const Cleanup_guard guard({}, [&] { events.push_back("unwound"); });
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
  }
  {
    const Cleanup_guard guard([&] { events.push_back("only entry"); }, {});
  }
  EXPECT_THAT(events, ElementsAre("entry", "body", "exit", "unwound", "only entry"));
}

} // namespace
