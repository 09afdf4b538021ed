/*
 * Checks compute_viewport as plain arithmetic, without a window: canvas size and window size go
 * in, and a placed rectangle or an empty result comes out.
 */
#include "port/ogl3/viewport.hpp"
#include "support/checks.hpp"

namespace port {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Viewport.
void PrintTo(const Viewport& v, std::ostream* out) {
  *out << v.w << " x " << v.h << " at (" << v.x << ", " << v.y << "), right " << v.right
       << ", bottom " << v.bottom;
}
} // namespace port

namespace {

using port::compute_viewport;
using port::Viewport;
using enum Resize_mode;

TEST(Viewport, modes_place_the_canvas_as_documented) {
  struct Case {
    Resize_mode mode;
    int cw, ch, a, b;
    Viewport expected;
  };
  // In 1920x1080 the smaller whole factor is 2, so x = (1920 - 1024) / 2 = 448. The right edge
  // comes from halved sizes, not x + w: 1000 / 2 + 801 / 2 = 900. An unknown mode acts as
  // ONE_TO_ONE.
  const Case cases[]{
      {ONE_TO_ONE, 512, 384, 1920, 1080, {1024, 768, 448, 156, 1472, 924}},
      {ONE_TO_ONE, 512, 384, 500, 1000, {512, 384, 0, 0, 512, 384}}, // cut off, lower left
      {ONE_TO_ONE, 512, 384, 512, 384, {512, 384, 0, 0, 512, 384}},
      {ONE_TO_ONE, 512, 384, 1100, 700, {512, 384, 294, 158, 806, 542}},
      {X_ONLY, 512, 384, 1000, 1000, {1000, 750, 0, 125, 1000, 875}},
      {X_ONLY, 512, 384, 1001, 500, {1001, 750, 0, 0, 1000, 625}},
      {Y_ONLY, 512, 384, 1001, 600, {800, 600, 100, 0, 900, 600}},
      {Y_ONLY, 210, 100, 210, 100, {209, 100, 1, 0, 209, 100}}, // 2.1f * 100 truncates to 209
      {Y_ONLY, 512, 384, 1000, 601, {801, 601, 100, 0, 900, 600}},
      {FULL, 512, 384, 333, 777, {333, 777, 0, 0, 333, 777}},
      {static_cast<Resize_mode>(7), 512, 384, 1920, 1080, {1024, 768, 448, 156, 1472, 924}},
  };
  for (const auto& [mode, cw, ch, a, b, expected] : cases)
    EXPECT_EQ(compute_viewport(mode, cw, ch, a, b), expected)
        << static_cast<int>(mode) << ": " << cw << 'x' << ch << " in " << a << 'x' << b;
}

TEST(Viewport, a_window_without_area_changes_nothing) {
  for (const auto& [a, b] : {std::pair{0, 300}, {300, 0}, {-5, 300}, {300, -1}})
    EXPECT_FALSE(compute_viewport(FULL, 512, 384, a, b)) << a << 'x' << b;
}

TEST(Viewport, shows_nothing_while_its_height_truncates_to_zero) {
  // The height is 1 * 384 / 512 = 0.75, truncated to 0; a width of 4 gives 3. Unlike a window
  // without area, this still yields a viewport.
  const auto narrow = compute_viewport(X_ONLY, 512, 384, 1, 100);
  ASSERT_TRUE(narrow);
  EXPECT_EQ(narrow->h, 0);
  EXPECT_FALSE(narrow->shows_anything());
  EXPECT_TRUE(compute_viewport(X_ONLY, 512, 384, 4, 100)->shows_anything());
}

} // namespace
