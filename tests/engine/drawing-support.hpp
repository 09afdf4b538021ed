// What the drawing tests share: colour tables filled by formulas on the indices, so that every
// pixel can be predicted, and running an operation on a chosen number of threads.
#pragma once

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/image.hpp"
#include "support/threads.hpp"

// table[in, bg] = op(in, bg)
void fill_pair_table(Color_table& table, auto op) {
  table.resize(pair_table_size);
  for (int in = 0; in < 256; ++in)
    for (int bg = 0; bg < 256; ++bg)
      table[in << 8 | bg] = static_cast<std::uint8_t>(op(in, bg));
}

// table[p] = op(p)
void fill_map_table(Color_table& table, auto op) {
  table.resize(map_table_size);
  for (int p = 0; p < 256; ++p)
    table[p] = static_cast<std::uint8_t>(op(p));
}

// blend_alpha mixes the index numbers: alpha is the weight of the source, rounding down.
void fill_numeric_alpha_table();

// A picture with no two neighbouring pixels alike in most places, grey and red.
Image test_picture(int w, int h);
