// The lookup tables through which colours are mixed; tools/gen/color-tables.cpp says what each
// does. Loaded once (the 16 MiB ones at their first use), then only read.
#pragma once

#include <atomic>
#include <span>

#include "engine/graphic/image/pal8.hpp"

using Color_table = Bytes;

// One operand: table[pixel].
inline Color_table table_inv, table_inv_safe, table_inc_safe, table_dec_safe;

// Two operands: see pair_lookup.
inline Color_table table_add, table_add_safe, table_sub, table_sub_safe, table_and, table_and_safe,
    table_or, table_or_safe, table_mul, table_mul_safe, table_xor, table_xor_safe, table_diff,
    table_avr, table_avr_max, table_blend_readable, table_max, table_min, table_overlay,
    table_softlight, table_fade_in_max;

// Three operands: see level_lookup. They are 16 MiB each and most screens never read them, so
// load_color_tables only checks their sizes and each is read at its first use (level_table),
// then kept.
inline Color_table table_fade_out_max, table_blend_alpha;

inline constexpr std::size_t map_table_size = 256;
inline constexpr std::size_t pair_table_size = 256 * 256;
inline constexpr std::size_t level_table_size = 256 * 256 * 256;

namespace color_table_detail {
// Set while the table waits for its first use.
inline std::atomic_bool fade_out_max_waits, blend_alpha_waits;
void read_waiting_table(cr<Color_table> table);
} // namespace color_table_detail

// The table, read first if it is a three-operand table that waits for its first use. Safe on
// any thread.
inline cr<Color_table> level_table(cr<Color_table> table) {
  using namespace color_table_detail;
  std::atomic_bool* const waits = &table == &table_blend_alpha    ? &blend_alpha_waits
                                  : &table == &table_fade_out_max ? &fade_out_max_waits
                                                                  : nullptr;
  if (waits && waits->load(std::memory_order_acquire))
    read_waiting_table(table);
  return table;
}

inline Pal8 pair_lookup(cr<Color_table> table, Pal8 in, Pal8 bg) { return table[in << 8 | bg]; }

inline Pal8 level_lookup(cr<Color_table> table, std::uint8_t level, Pal8 in, Pal8 bg) {
  return level_table(table)[level << 16 | bg << 8 | in];
}

// The resource that holds a table, from the name of its variable.
Str color_table_path(cr<Str> name);

// Throws ryx::Error when a file is missing or has the wrong length. A three-operand table that
// cannot be read at its first use after all is logged and left black.
void load_color_tables();
