/*
 * Checks the pixel blend functions and their lookup by name. Table-driven blends are tested by
 * filling the global tables with recognisable bytes and comparing each result with the entry it
 * should have read. Rotating blends depend on a global phase instead, which a test sets before
 * each call. The tests overwrite this shared state, so each one fills or sets what it relies on.
 */
#include "engine/graphic/image/blend.hpp"

#include <set>

#include "engine/timing.hpp"
#include "support/checks.hpp"

namespace {

// A byte that differs between neighbouring indices and between tables.
std::uint8_t pattern(std::size_t index, int salt) {
  // The salt changes the low byte by an odd multiple, so two tables with different salts below 256
  // differ at every index.
  return static_cast<std::uint8_t>((index * 2654435761u >> 11) ^ (salt * 97));
}

void fill_with_pattern(Color_table& table, std::size_t size, int salt) {
  table.resize(size);
  for (std::size_t i = 0; i < size; ++i)
    table[i] = pattern(i, salt);
}

// Name and table pairs for the blends that are a plain table lookup. Two tests walk this list, so
// a new blend of this kind belongs here and raises the count in the registry test.
const std::pair<Cstr, Color_table*> table_blends[]{
    {"blend_or", &table_or},
    {"blend_sub", &table_sub},
    {"blend_add", &table_add},
    {"blend_mul", &table_mul},
    {"blend_and", &table_and},
    {"blend_min", &table_min},
    {"blend_max", &table_max},
    {"blend_avr", &table_avr},
    {"blend_avr_max", &table_avr_max},
    {"blend_readable", &table_blend_readable},
    {"blend_diff", &table_diff},
    {"blend_xor", &table_xor},
    {"blend_xor_safe", &table_xor_safe},
    {"blend_overlay", &table_overlay},
    {"blend_or_safe", &table_or_safe},
    {"blend_add_safe", &table_add_safe},
    {"blend_sub_safe", &table_sub_safe},
    {"blend_mul_safe", &table_mul_safe},
    {"blend_and_safe", &table_and_safe},
    {"blend_softlight", &table_softlight},
};

struct Pair {
  int in, bg;
};
constexpr Pair sample_pairs[]{{1, 2}, {2, 1}, {0, 255}, {255, 0}, {223, 17}, {254, 254}};

TEST(Blend, each_table_blend_reads_its_own_table_source_first) {
  // All tables are filled before any blend runs; otherwise a blend reading a table of another
  // entry might meet leftovers and not a known pattern.
  for (int salt = 0; const auto& [name, table] : table_blends)
    fill_with_pattern(*table, pair_table_size, ++salt);
  // Guards the test itself: if entries 258 and 513 were equal, swapping source and background
  // would go unnoticed.
  ASSERT_NE(pattern(1 * 256 + 2, 1), pattern(2 * 256 + 1, 1));

  for (const auto& [name, table] : table_blends) {
    const blend_pf blend = find_blend_f(name);
    // The third argument is an arbitrary 99, which these blends must ignore.
    for (const auto [in, bg] : sample_pairs)
      EXPECT_EQ(blend(in, bg, 99), (*table)[in * 256 + bg]) << name << ' ' << in << ',' << bg;
  }
}

TEST(Blend, alpha_reads_level_then_background_then_source_and_clamps) {
  fill_with_pattern(table_blend_alpha, level_table_size, 5);
  const auto entry = [](int level, int bg, int in) {
    return table_blend_alpha[level * 65536 + bg * 256 + in];
  };
  // Source 1 over background 2 at level 3 reads entry 3 * 65536 + 2 * 256 + 1 = 197121.
  EXPECT_EQ(blend_alpha(1, 2, 3), entry(3, 2, 1));
  EXPECT_NE(entry(3, 2, 1), entry(3, 1, 2));
  EXPECT_EQ(blend_alpha(7, 200, 127), entry(127, 200, 7));
  // Levels 127 and 128 are neighbours that a signed byte would tear apart. The next two lines
  // check the clamp: 300 becomes 255 and -4 becomes 0.
  EXPECT_EQ(blend_alpha(7, 200, 128), entry(128, 200, 7));
  EXPECT_EQ(blend_alpha(7, 200, 300), entry(255, 200, 7));
  EXPECT_EQ(blend_alpha(7, 200, -4), entry(0, 200, 7));
  EXPECT_THROW(find_blend_f("blend_alpha"), ryx::Error);
}

TEST(Blend, fixed_blends_need_no_table) {
  table_diff.assign(pair_table_size, 0);
  // Entry 265 is source 1 over background 9, the only non-zero value in the table.
  table_diff[265] = 42;
  EXPECT_EQ(blend_past(5, 9, 0), 5);
  EXPECT_EQ(blend_none(5, 9, 0), 9);
  // Both 0 and 223 let the background through here. The diff variant below skips only 0: its 223
  // reads the table and gets 0.
  EXPECT_EQ(blend_no_black(223, 9, 0), 9);
  EXPECT_EQ(blend_no_black(0, 9, 0), 9);
  EXPECT_EQ(blend_no_black(224, 9, 0), 224);
  EXPECT_EQ(blend_diff_no_black(0, 9, 0), 9);
  EXPECT_EQ(blend_diff_no_black(1, 9, 0), 42);
  EXPECT_EQ(blend_diff_no_black(223, 9, 0), 0);
}

TEST(Blend, rotation_wanders_through_the_palette) {
  struct Case {
    blend_pf blend;
    double phase;
    int in, optional, expected;
  };
  // The turn is scaled by 255, added to the index and cut to its low byte: 477 - 256 = 221, and
  // 1020 - 768 = 252. The background, always 77, plays no part.
  const Case cases[]{
      {blend_rotate, 0, 0, 0, 0},           {blend_rotate, 0, 222, 0, 221}, // 255 + 222 = 477
      {blend_rotate, 0, 0, 1, 34},                                          // 0.137 * 255 = 34.9
      {blend_rotate, 0, 0, -1, 222},        // -34 keeps its low byte
      {blend_rotate, 0.25, 0, 0, 63},       // 63.75
      {blend_rotate_x4, 0.25, 0, 0, 255},   // a whole turn
      {blend_rotate_x16, 0.25, 0, 0, 252},  // 1020
      {blend_rotate_x4, 0.25, 223, 0, 222}, // 255 + 223 = 478
  };
  for (const auto& [blend, phase, in, optional, expected] : cases) {
    // The phase is a global, so it has to be set before every call.
    graphic::blend_rotate_phase = phase;
    EXPECT_EQ(blend(in, 77, optional), expected) << phase << ' ' << in << ' ' << optional;
  }
}

TEST(Blend, safe_rotation_stays_in_the_ramp) {
  struct Case {
    blend_pf blend;
    double phase;
    int in, optional, expected;
  };
  // For index 0 the wrapped phase is scaled to a ramp ending at 222: 0.5 gives 111, and 0.2 gives
  // 44.4, cut to 44. Indices from 223 up follow their own rules, as in 223 turning to 238.
  const Case cases[]{
      {blend_rotate_safe, 0.5, 0, 0, 111},      {blend_rotate_safe, 0.5, 223, 0, 238},
      {blend_rotate_safe, 0.5, 255, 0, 111}, // white turns through the grey ramp
      {blend_rotate_safe, 0, 222, 0, 0},     // 1.0 wraps to 0
      {blend_rotate_safe, 0, 0, -1, 0},      // negative sums stay negative
      {blend_rotate_safe, 0, 223, -1, 223},     {blend_rotate_x4_safe, 0.3, 0, 0, 44}, // 1.2 -> 0.2
      {blend_rotate_x16_safe, 0.0625, 0, 0, 0},
  };
  for (const auto& [blend, phase, in, optional, expected] : cases) {
    graphic::blend_rotate_phase = phase;
    EXPECT_EQ(blend(in, 77, optional), expected) << phase << ' ' << in << ' ' << optional;
  }
}

TEST(Blend, registry_holds_thirty_distinct_names) {
  const Strs names{
      "blend_none",        "blend_rotate",         "blend_rotate_x4",       "blend_rotate_x16",
      "blend_rotate_safe", "blend_rotate_x4_safe", "blend_rotate_x16_safe", "blend_past",
      "blend_no_black",    "blend_diff_no_black"};
  // A set of function pointers, so two names bound to one function would lower the count: ten
  // names here plus twenty table blends make thirty.
  std::set<blend_pf> found;
  for (cr<Str> name : names)
    found.insert(find_blend_f(name));
  for (const auto& [name, table] : table_blends)
    found.insert(find_blend_f(name));
  EXPECT_EQ(found.size(), 30u);
  EXPECT_EQ(find_blend_f("blend_max"), &blend_max);
  EXPECT_EQ(error_of([] { find_blend_f("max"); }), "blend_f по имени max не найден");
}

} // namespace
