// The colour table behind a blend function, for loops that look results up directly instead of
// calling the blend for every pixel.
#pragma once

#include <optional>

#include "engine/graphic/image/color-table.hpp"

// A pair table, indexed [in, bg], or one level of a three-operand table, indexed [bg, in].
struct Blend_table {
  const std::uint8_t* entries;
  bool by_level;

  Pal8 operator()(Pal8 in, Pal8 bg) const {
    return entries[by_level ? bg << 8 | in : in << 8 | bg];
  }
};

Blend_table pair_table(cr<Color_table> table);

// The table that the blend with this optional value looks its result up in, if it has one.
std::optional<Blend_table> table_of(blend_pf bf, int optional);
