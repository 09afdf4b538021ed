/*
 * Checks that Text_input inserts at its cursor and that the cursor counts characters, not bytes.
 */
#include "engine/input/text-input.hpp"
#include "support/checks.hpp"

namespace {

TEST(Text_input, inserts_at_the_cursor_and_moves_it_behind_the_text) {
  // Six letters go in at 2, so the cursor ends at 8.
  Text_input input{U"abcd", 2, true};
  input.insert(U"привет");
  EXPECT_EQ(input.buffer, U"abприветcd");
  EXPECT_EQ(input.cursor, 8);
}

TEST(Text_input, clamps_a_cursor_outside_the_buffer_first) {
  // -3 counts as 0 and 10 as 2, the buffer's length; inserting one character then adds 1.
  const std::tuple<int, utf32, int> cases[]{{-3, U"xab", 1}, {10, U"abx", 3}};
  for (const auto& [cursor, buffer, after] : cases) {
    Text_input input{U"ab", cursor, true};
    input.insert(U"x");
    EXPECT_EQ(input.buffer, buffer) << cursor;
    EXPECT_EQ(input.cursor, after) << cursor;
  }
}

TEST(Text_input, clear_empties_the_buffer_and_resets_the_cursor) {
  Text_input input{U"abc", 3, true};
  input.clear();
  EXPECT_EQ(input.buffer, U"");
  EXPECT_EQ(input.cursor, 0);
}

} // namespace
