/*
 * Builds a table from scancode to shown name on the first lookup and answers later lookups from
 * the same table. Numpad arrows and the separate arrow keys have different scancodes, hence
 * different names.
 */
#include "engine/input/scancode-names.hpp"

#include <unordered_map>

namespace {

using Name_table = std::unordered_map<int, utf32>;

Name_table make_table() {
  // Scancodes 1 to 83, in order.
  // clang-format off
  static constexpr std::u32string_view main_block[]{
      U"ESC", U"1", U"2", U"3", U"4", U"5", U"6", U"7", U"8", U"9", U"0", U"-", U"=", U"bs",
      U"Tab", U"Q", U"W", U"E", U"R", U"T", U"Y", U"U", U"I", U"O", U"P", U"[", U"]", U"Enter",
      U"CTRL", U"A", U"S", U"D", U"F", U"G", U"H", U"J", U"K", U"L", U";", U"'", U"`", U"LShift",
      U"\\", U"Z", U"X", U"C", U"V", U"B", U"N", U"M", U",", U".", U"/", U"RShift", U"PrtSc",
      U"Alt",
      U"Space", U"Caps", U"F1", U"F2", U"F3", U"F4", U"F5", U"F6", U"F7", U"F8", U"F9", U"F10",
      U"Num", U"Scroll",
      U"Home (7)", U"↑ (8)", U"PgUp (9)", U"-", U"← (4)", U"Center (5)", U"→ (6)", U"+",
      U"End (1)", U"↓ (2)", U"PgDn (3)", U"Ins", U"Del",
  };
  // clang-format on
  static_assert(std::size(main_block) == 83);
  Name_table table;
  // The position in main_block fixes the scancode: ESC is 1, Q is the 16th entry and so 16.
  // Inserting or dropping a name shifts all that follow.
  int scancode = 1;
  for (const auto name : main_block)
    table.emplace(scancode++, name);
  table.emplace(87, U"F11");
  // Extended arrows are 256 plus the numpad code: 256 + 72 = 328, where 72 is "↑ (8)".
  table.emplace(328, U"↑");
  table.emplace(336, U"↓");
  table.emplace(331, U"←");
  table.emplace(333, U"→");
  return table;
}

} // namespace

std::optional<utf32> scancode_name(int scancode) {
  static const Name_table table = make_table();
  if (const auto found = table.find(scancode); found != table.end())
    return found->second;
  return {};
}
