#include "engine/graphic/image/color-table.hpp"

#include <filesystem>
#include <thread>

#include "engine/graphic/image/blend.hpp"

#include "devkit/tool.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

// The tables in loading order, with the lengths the built ones have.
const std::pair<Cstr, std::size_t> table_files[]{
    {"table_inv", 256},
    {"table_inv_safe", 256},
    {"table_inc_safe", 256},
    {"table_dec_safe", 256},
    {"table_add", 65536},
    {"table_add_safe", 65536},
    {"table_sub", 65536},
    {"table_sub_safe", 65536},
    {"table_and", 65536},
    {"table_and_safe", 65536},
    {"table_or", 65536},
    {"table_or_safe", 65536},
    {"table_mul", 65536},
    {"table_mul_safe", 65536},
    {"table_xor", 65536},
    {"table_xor_safe", 65536},
    {"table_diff", 65536},
    {"table_avr", 65536},
    {"table_avr_max", 65536},
    {"table_blend_readable", 65536},
    {"table_max", 65536},
    {"table_min", 65536},
    {"table_overlay", 65536},
    {"table_softlight", 65536},
    {"table_fade_in_max", 65536},
    {"table_fade_out_max", 1 << 24},
    {"table_blend_alpha", 1 << 24},
};

// Writes the tables up to and including `last` into the resource folder, `last` with `length`
// bytes. The loader stops at the first bad table, so later ones need not exist.
void write_tables_up_to(cr<Game_dir> dir, cr<Str> last, std::size_t length) {
  for (const auto& [name, size] : table_files) {
    const bool is_last = name == last;
    // Only the length matters to these tests, so each byte is 1. The tables before the last one
    // get their right size, which lets the loader reach the last.
    write_file(dir.path("resources/") + color_table_path(name), Bytes(is_last ? length : size, 1));
    if (is_last)
      return;
  }
}

TEST(Color_tables, a_table_of_the_wrong_length_is_refused_by_name) {
  // Covers a map that is too short, a pair table one byte off in either direction, and a
  // three-operand table with the size of a pair table. The last one shows that its length is
  // checked at loading, although its contents are read later.
  const std::tuple<Str, std::size_t, Str> cases[]{
      {"table_inv_safe", 255, "has 255 bytes, need 256"},
      {"table_add", 65535, "has 65535 bytes, need 65536"},
      {"table_max", 65537, "has 65537 bytes, need 65536"},
      {"table_blend_alpha", 65536, "has 65536 bytes, need 16777216"},
  };
  for (const auto& [name, length, complaint] : cases) {
    const Game_dir dir;
    write_tables_up_to(dir, name, length);
    EXPECT_EQ(error_of(load_color_tables),
              "color table \"graphic/color tables/" + name + ".dat\" " + complaint);
  }
}

TEST(Color_tables, a_one_operand_map_may_be_longer) {
  const Game_dir dir;
  // table_add is one byte short on purpose. It follows the four maps, so an error that names it
  // proves the longer map was accepted, and no further files are needed.
  write_tables_up_to(dir, "table_add", 65535);
  // Has to come after the call above, which writes this same file with 256 bytes.
  write_file(dir.path("resources/") + color_table_path("table_inv_safe"), Bytes(300, 9));
  EXPECT_THAT(error_of(load_color_tables), HasSubstr("table_add.dat"));
  EXPECT_EQ(table_inv_safe.size(), 300u);
  EXPECT_EQ(table_inv_safe[299], 9);
}

TEST(Color_tables, a_missing_table_fails_with_its_name) {
  const Game_dir dir;
  // table_sub is complete here, so the loader moves on to table_sub_safe, which was not written.
  write_tables_up_to(dir, "table_sub", 65536);
  EXPECT_THAT(error_of(load_color_tables), HasSubstr("graphic/color tables/table_sub_safe.dat"));
}

// Every table, each byte of a three-operand table its level.
void write_all_tables(cr<Game_dir> dir) {
  for (const auto& [name, size] : table_files) {
    Bytes bytes(size, 1);
    // The level is the top byte of a 24-bit index, so a lookup returns its own level whatever the
    // two pixels are: level 7 begins at 7 * 65536 and reads 7.
    if (size == level_table_size)
      for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i >> 16);
    write_file(dir.path("resources/") + color_table_path(name), bytes);
  }
}

TEST(Color_tables, a_three_operand_table_is_read_at_its_first_use_only) {
  const Game_dir dir;
  write_all_tables(dir);
  load_color_tables();
  EXPECT_EQ(table_add.size(), pair_table_size);
  EXPECT_THAT(table_blend_alpha, IsEmpty());
  EXPECT_THAT(table_fade_out_max, IsEmpty());

  // Threads that meet it at once all see it whole.
  std::vector<std::thread> threads;
  // Each thread writes its own element, which is free of data races for int but would not be for
  // the packed bits of a vector of bool.
  std::vector<int> seen(8);
  for (std::size_t t = 0; t < seen.size(); ++t)
    threads.emplace_back([&seen, t] { seen[t] = blend_alpha(3, 4, static_cast<int>(t) * 30); });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_THAT(seen, ElementsAre(0, 30, 60, 90, 120, 150, 180, 210));
  EXPECT_EQ(table_blend_alpha.size(), level_table_size);
  // The first use of one table must not pull in the other; the lookup below then loads that one by
  // itself.
  EXPECT_THAT(table_fade_out_max, IsEmpty());
  EXPECT_EQ(level_lookup(table_fade_out_max, 7, 1, 2), 7);
}

TEST(Color_tables, a_three_operand_table_filled_meanwhile_stays) {
  const Game_dir dir;
  write_all_tables(dir);
  load_color_tables();
  table_blend_alpha.assign(level_table_size, 9);
  // The file holds 100 at this level, so a 9 shows that the filled table was not read over.
  EXPECT_EQ(blend_alpha(1, 2, 100), 9);
  EXPECT_EQ(level_table(table_blend_alpha).size(), level_table_size);
}

// Its file was checked at the start; if it cannot be read later after all, it reads black.
TEST(Color_tables, a_three_operand_table_gone_by_its_first_use_reads_black) {
  const Game_dir dir;
  write_all_tables(dir);
  load_color_tables();
  // Removed only after loading, because the loader itself would fail on a missing file.
  std::filesystem::remove(dir.path("resources/") + color_table_path("table_blend_alpha"));
  Log_capture log;
  EXPECT_EQ(blend_alpha(200, 100, 50), 0);
  EXPECT_THAT(log.text(), HasSubstr("table_blend_alpha.dat"));
  // Even after the failure the table has its full length, so later lookups stay within it.
  EXPECT_EQ(table_blend_alpha.size(), level_table_size);
}

} // namespace
