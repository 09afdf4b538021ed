/*
 * Finds the lookup table behind a blend function, so that a loop can index it directly. The
 * returned Blend_table only points into the global table and is valid while that table keeps its
 * storage.
 */
#include "engine/graphic/image/blend-table.hpp"

#include <algorithm>

#include "engine/graphic/image/blend.hpp"

Blend_table pair_table(cr<Color_table> table) { return {table.data(), false}; }

std::optional<Blend_table> table_of(blend_pf bf, int optional) {
  static const std::pair<blend_pf, const Color_table*> tables[]{
      {blend_or, &table_or},
      {blend_sub, &table_sub},
      {blend_add, &table_add},
      {blend_mul, &table_mul},
      {blend_and, &table_and},
      {blend_min, &table_min},
      {blend_max, &table_max},
      {blend_avr, &table_avr},
      {blend_avr_max, &table_avr_max},
      {blend_readable, &table_blend_readable},
      {blend_diff, &table_diff},
      {blend_xor, &table_xor},
      {blend_xor_safe, &table_xor_safe},
      {blend_overlay, &table_overlay},
      {blend_or_safe, &table_or_safe},
      {blend_add_safe, &table_add_safe},
      {blend_sub_safe, &table_sub_safe},
      {blend_mul_safe, &table_mul_safe},
      {blend_and_safe, &table_and_safe},
      {blend_softlight, &table_softlight},
  };
  // level_table comes first, as it may still have to read the table. Each alpha level takes 65536
  // entries, so level 2 starts at entry 131072.
  if (bf == blend_alpha)
    return Blend_table{level_table(table_blend_alpha).data() + (std::clamp(optional, 0, 255) << 16),
                       true};
  const auto found = std::ranges::find(tables, bf, [](auto& entry) { return entry.first; });
  // Blends that compute their result, such as blend_rotate, have no table and end here.
  if (found == std::end(tables))
    return {};
  return pair_table(*found->second);
}
