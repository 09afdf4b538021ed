// Drawing a picture band by band of rows, each band on one thread, so that several passes over
// the same band follow one another while it is in the cache and no two threads write one row.
#pragma once

#include <algorithm>

#include "engine/graphic/util/threads.hpp"

namespace graphic {

// Small enough that the threads share out uneven work, large enough that a band costs far more
// than handing it out.
inline constexpr int band_rows = 16;

// body(first_row, end_row) for the bands of `band_rows` rows that cover [0, h) (the last one
// shorter), handed out to the pass threads as they come free; on the calling thread alone, top
// to bottom, unless `parallel`. The body must not throw.
void for_row_bands(int h, bool parallel, auto body) {
  const int bands = (std::max(h, 0) + band_rows - 1) / band_rows;
#pragma omp parallel for schedule(dynamic, 1) if (parallel && bands > 1) \
    num_threads(pass_threads())
  for (int band = 0; band < bands; ++band)
    body(band * band_rows, std::min(h, (band + 1) * band_rows));
}

} // namespace graphic
