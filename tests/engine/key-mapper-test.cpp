/*
 * Checks how keys are bound to scancodes and how those bindings get readable names. Key_mapper
 * holds one scancode per key, and its list gives key, name and scancode in key order. A name comes
 * from the built-in scancode table, else from the system_key_name hook, else from the number. The
 * lookup functions at the end read the global keys_info instead of a mapper.
 */
#include "engine/input/key-mapper.hpp"

#include "engine/input/scancode-names.hpp"
#include "support/checks.hpp"

namespace {

using ryx::keycode;

TEST(Scancode_names, cover_the_main_block_and_the_arrows) {
  // The arrows sit 256 above the keypad codes: 72 is the keypad's 8, and 72 + 256 = 328 is the
  // arrow itself.
  const std::pair<int, utf32> named[]{
      {1, U"ESC"},     {14, U"bs"},    {30, U"A"},   {43, U"\\"},  {56, U"Alt"},
      {70, U"Scroll"}, {72, U"↑ (8)"}, {83, U"Del"}, {87, U"F11"}, {328, U"↑"},
      {331, U"←"},     {333, U"→"},    {336, U"↓"},
  };
  for (const auto& [scancode, name] : named)
    EXPECT_EQ(scancode_name(scancode), name) << scancode;
  // Gaps within the table, codes behind it and negative ones must all give no name.
  for (const int unnamed : {0, 84, 85, 86, 88, 329, -1})
    EXPECT_EQ(scancode_name(unnamed), std::nullopt) << unnamed;
}

TEST(Key_mapper, names_a_binding_by_table_then_by_system_then_by_number) {
  Key_mapper mapper;
  mapper.bind(keycode::bomb, 30);
  mapper.bind(keycode::mode, 999);
  EXPECT_EQ(mapper.list().at(1).name, U"999");

  ryx::system_key_name = [](int scancode) { return scancode == 999 ? Str("menu") : Str(); };
  // Binding a key again replaces its scancode, so the list has three entries after four calls.
  mapper.bind(keycode::mode, 999);
  mapper.bind(keycode::up, 998);
  const Keys_info keys = mapper.list();
  ASSERT_EQ(keys.size(), 3u);
  // The hook returns an empty string for 998, which leaves the bare number. A name from the hook
  // gets the number appended, as in "menu (999)". The key up comes first although it was bound
  // last.
  EXPECT_EQ(keys[0].name, U"998");
  EXPECT_EQ(keys[1].name, U"A");
  EXPECT_EQ(keys[2].name, U"menu (999)");
  EXPECT_EQ(keys[2].key, keycode::mode);
  EXPECT_EQ(keys[2].scancode, 999);
}

TEST(Key_mapper, a_key_past_the_table_is_out_of_range) {
  Key_mapper mapper;
  // The table ends at index 18, so 19 is the first key beyond it; a negative key must be caught as
  // well.
  EXPECT_THROW(mapper.bind(static_cast<keycode>(19), 1), std::out_of_range);
  EXPECT_THROW(mapper.bind(static_cast<keycode>(-1), 1), std::out_of_range);
}

TEST(Key_mapper, defaults_bind_every_key_but_none_to_set_one_scancodes) {
  Key_mapper mapper;
  // Bound beforehand to show that the defaults replace it: only 31 remains for shoot below.
  mapper.bind(keycode::shoot, 2);
  ryx::default_key_bindings(mapper);
  std::vector<std::pair<keycode, int>> bound;
  for (cr<Key_info> key : mapper.list())
    bound.emplace_back(key.key, key.scancode);
  EXPECT_THAT(bound,
              ElementsAre(std::pair{keycode::up, 328}, std::pair{keycode::down, 336},
                          std::pair{keycode::left, 331}, std::pair{keycode::right, 333},
                          std::pair{keycode::focus, 56}, std::pair{keycode::shoot, 31},
                          std::pair{keycode::bomb, 45}, std::pair{keycode::mode, 30},
                          std::pair{keycode::escape, 1}, std::pair{keycode::enable, 28},
                          std::pair{keycode::f5, 63}, std::pair{keycode::f4, 62},
                          std::pair{keycode::debug, 61}, std::pair{keycode::console, 41},
                          std::pair{keycode::text_delete, 14}, std::pair{keycode::fps, 59},
                          std::pair{keycode::fulscrn, 87}, std::pair{keycode::screenshot, 60}));
}

TEST(Key_mapper, finds_every_key_bound_to_a_scancode) {
  Key_mapper mapper;
  mapper.bind(keycode::shoot, 31);
  mapper.bind(keycode::enable, 31);
  mapper.bind(keycode::bomb, 45);
  std::vector<keycode> found;
  // Several keys may share a scancode, and the callback runs once for each of them. For a scancode
  // without keys it is not called.
  mapper.for_each_key_of(31, [&](keycode key) { found.push_back(key); });
  EXPECT_THAT(found, ElementsAre(keycode::shoot, keycode::enable));
  found.clear();
  mapper.for_each_key_of(7, [&](keycode key) { found.push_back(key); });
  EXPECT_THAT(found, IsEmpty());
}

TEST(Keys_info, looks_keys_up_and_gives_minus_one_without_them) {
  // These two checks rely on keys_info holding no entry for up yet.
  EXPECT_EQ(get_scancode(keycode::up), -1);
  EXPECT_EQ(find_key_info(keycode::up), nullptr);
  // The key up is listed twice and the first entry wins, so its scancode is 328 and not 17.
  ryx::keys_info = {{keycode::bomb, U"X", 45}, {keycode::up, U"↑", 328}, {keycode::up, U"W", 17}};
  EXPECT_EQ(get_scancode(keycode::up), 328);
  EXPECT_EQ(find_key_info(keycode::bomb)->name, U"X");
  EXPECT_EQ(get_scancode(keycode::shoot), -1);
}

} // namespace
