/*
 * Builds the start-up banners from one set of glyphs by varying the ink and the style. Each ink
 * gives a plain, a double-width, a shadowed and a framed banner, and the finished list is kept for
 * the life of the program.
 */
#include "port/host/banners.hpp"

#include <array>

namespace {

constexpr int glyph_rows = 5;
using Glyph = std::array<Cstr, glyph_rows>;

// "R.Y.X" in five rows; '#' is ink.
constexpr std::array<Glyph, 5> title{{
    {"#### ", "#   #", "#### ", "#  # ", "#   #"},
    {"  ", "  ", "  ", "  ", "# "},
    {"#   #", " # # ", "  #  ", "  #  ", "  #  "},
    {"  ", "  ", "  ", "  ", "# "},
    {"#   #", " # # ", "  #  ", " # # ", "#   #"},
}};

constexpr std::array<char, 12> inks{'#', '@', '%', '*', '+', '=', 'X', 'O', '$', '&', '8', 'M'};

// Repeats cells sideways only. At width 1 a row is 19 cells plus 5 gaps, 24 characters; all rows
// are equally long, which the shadow and the frame rely on.
Strs ink_rows(char ink, int width_per_cell) {
  Strs rows(glyph_rows);
  for (int row = 0; row < glyph_rows; ++row)
    for (cr<Glyph> glyph : title) {
      for (Cstr cell = glyph[row]; *cell; ++cell)
        rows[row].append(width_per_cell, *cell == '#' ? ink : ' ');
      rows[row] += ' ';
    }
  return rows;
}

// Each ink cell casts a shadow one cell down and to the right.
Strs with_shadow(Strs rows) {
  rows.emplace_back(rows.front().size(), ' ');
  for (auto& row : rows)
    row += ' ';
  // Goes from the bottom up, so a row is read before shadows fall into it and a shadow casts none
  // of its own. The added row and column keep y + 1 and x + 1 in range.
  for (int y = static_cast<int>(rows.size()) - 2; y >= 0; --y)
    for (int x = static_cast<int>(rows[y].size()) - 2; x >= 0; --x)
      if (rows[y][x] != ' ' && rows[y + 1][x + 1] == ' ')
        rows[y + 1][x + 1] = '.';
  return rows;
}

Strs in_frame(Strs rows) {
  // Two characters wider inside for the padding spaces: a row of 24 gets 26 dashes and two
  // corners.
  const Str border = '+' + Str(rows.front().size() + 2, '-') + '+';
  for (auto& row : rows)
    row = "| " + row + " |";
  rows.insert(rows.begin(), border);
  rows.push_back(border);
  return rows;
}

Str joined(cr<Strs> rows) {
  Str text;
  for (cr<Str> row : rows)
    text += (text.empty() ? "" : "\n") + row;
  return text;
}

} // namespace

// 12 inks in 4 styles make 48; Host picks an index below banner_count, so the list must have that
// length.
static_assert(inks.size() * 4 == banner_count);

cr<Strs> title_banners() {
  static const Strs banners = [] {
    Strs list;
    for (const char ink : inks) {
      list.push_back(joined(ink_rows(ink, 1)));
      list.push_back(joined(ink_rows(ink, 2)));
      list.push_back(joined(with_shadow(ink_rows(ink, 1))));
      list.push_back(joined(in_frame(ink_rows(ink, 1))));
    }
    return list;
  }();
  return banners;
}
