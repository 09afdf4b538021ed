// Runs of pixels through colour tables: the inner loops of the table blends and table passes.
// With AVX2 the tables are read 16 pixels at a time and the maps shuffled; elsewhere plain loops
// run. A source run may be the destination run itself, but may not overlap it otherwise.
#pragma once

#include "engine/graphic/image/pal8.hpp"

// out[i] = pair[in[i] << 8 | out[i]]: a pair table, the source's index choosing the row.
void blend_run(const std::uint8_t* pair, const Pal8* in, Pal8* out, int count);

// The same where bit 0 of mask[i] is 0; the other pixels keep their value.
void blend_run_masked(const std::uint8_t* pair, const Pal8* in, const Pal8* mask, Pal8* out,
                      int count);

// out[i] = level[out[i] << 8 | in[i]]: one level of a three-operand table (level_lookup).
void blend_run_level(const std::uint8_t* level, const Pal8* in, Pal8* out, int count);
void blend_run_level_masked(const std::uint8_t* level, const Pal8* in, const Pal8* mask, Pal8* out,
                            int count);

// out[i] = map[in[i]] through a 256-entry map.
void map_run(const std::uint8_t* map, const Pal8* in, Pal8* out, int count);
