/*
 * Checks the packed set of flags an entity carries: where each bit lies in memory, that relaxed
 * and plain access work on the same bits, and that the name table fits the flags.
 */
#include "game/entity/entity-status.hpp"

#include <cstring>
#include <set>

#include "support/checks.hpp"

namespace {

using enum Entity_flag;

TEST(Entity_status, bit_n_lives_in_byte_n_div_8) {
  Entity_status status;
  status.set(out_of_screen);
  status.set(live);
  EXPECT_TRUE(status.get(out_of_screen));
  EXPECT_TRUE(status.get(live));
  EXPECT_FALSE(status.get(no_sound));
  static_assert(sizeof(Entity_status) == 5);
  std::uint8_t bytes[5];
  std::memcpy(bytes, &status, 5);
  // out_of_screen is bit 0, the lowest of byte 0. live is bit 39: 39 / 8 gives byte 4, and the
  // remainder 7 the mask 0x80.
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[4], 0x80);
  status.clear(live);
  EXPECT_FALSE(status.get(live));
  status.set(removed, true);
  status.set(removed, false);
  status.clear(out_of_screen);
  EXPECT_EQ(status, Entity_status{});
}

TEST(Entity_status, relaxed_copies_and_sets_see_the_same_bits) {
  Entity_status status;
  status.set(ignore_enemy);
  status.set_relaxed(collided);
  const Entity_status copy = status.load_relaxed();
  EXPECT_TRUE(copy.get(ignore_enemy));
  EXPECT_TRUE(copy.get(collided));
  EXPECT_EQ(copy, status);
}

TEST(Entity_status, the_console_table_names_37_bits_and_leaves_out_5_9_and_25) {
  std::set<int> bits;
  std::set<Str> names;
  for (const auto& [name, flag] : entity_flag_names) {
    bits.insert(static_cast<int>(flag));
    names.insert(name);
  }
  // Of the 40 bits in five bytes three have no name. Both sets having 37 members shows that 37
  // different bits and names occur.
  EXPECT_EQ(bits.size(), 37u);
  EXPECT_EQ(names.size(), 37u);
  for (int missing : {5, 9, 25})
    EXPECT_FALSE(bits.contains(missing)) << missing;
  EXPECT_STREQ(entity_flag_names[19].name, "ignore_master");
  EXPECT_EQ(entity_flag_names[20].flag, out_of_screen);
  EXPECT_EQ(entity_flag_names[27].flag, no_motion_interp);
  EXPECT_STREQ(entity_flag_names.back().name, "disable_motion");
}

} // namespace
