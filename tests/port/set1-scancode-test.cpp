#include "port/glfw3/set1-scancode.hpp"
#include <set>

#include "support/checks.hpp"

namespace {

using port::set1_from_x11;
using port::x11_from_set1;

TEST(Set1_scancode, x11_codes_become_the_numbers_of_the_key_tables) {
  const std::pair<int, int> cases[]{
      {9, 1},     // Escape
      {38, 30},   // A
      {39, 31},   // S
      {53, 45},   // X
      {64, 56},   // left Alt
      {36, 28},   // Enter
      {49, 41},   // grave accent
      {22, 14},   // Backspace
      {67, 59},   // F1
      {95, 87},   // F11
      {111, 328}, // up
      {116, 336}, // down
      {113, 331}, // left
      {114, 333}, // right
      {107, 311}, // Print Screen
      {104, 284}, // keypad Enter
      {108, 312}, // right Alt
  };
  for (const auto& [x11, set1] : cases) {
    EXPECT_EQ(set1_from_x11(x11), set1) << x11;
    EXPECT_EQ(x11_from_set1(set1), x11) << set1;
  }
}

TEST(Set1_scancode, every_x11_code_round_trips_without_collisions) {
  std::set<int> seen;
  for (int x11 = 0; x11 < 256; ++x11) {
    const int set1 = set1_from_x11(x11);
    EXPECT_TRUE(seen.insert(set1).second) << x11 << " collides at " << set1;
    EXPECT_EQ(x11_from_set1(set1), x11);
  }
  EXPECT_EQ(set1_from_x11(-1), -1);
  EXPECT_EQ(x11_from_set1(-1), -1);
  EXPECT_EQ(x11_from_set1(300), -1); // no key has it
}

} // namespace
