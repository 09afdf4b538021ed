// Drawing a picture band by band of rows, each band on one thread, so that several passes over
// the same band follow one another while it is in the cache and no two threads write one row.
#pragma once

#include <algorithm>
#include <exception>

#include "engine/graphic/util/threads.hpp"

namespace graphic {

// Small enough that the threads share out uneven work, large enough that a band costs far more
// than handing it out.
inline constexpr int band_rows = 16;

// body(first_row, end_row) for the bands of `band_rows` rows that cover [0, h) (the last one
// shorter), handed out to the pass threads as they come free; on the calling thread alone, top
// to bottom, unless `parallel`. The first exception a band throws is thrown again on the calling
// thread once every band has run.
void for_row_bands(int h, bool parallel, auto body) {
  const int bands = (std::max(h, 0) + band_rows - 1) / band_rows;
  std::exception_ptr failure;
#pragma omp parallel for schedule(dynamic, 1) if (parallel && bands > 1) num_threads(pass_threads())
  for (int band = 0; band < bands; ++band)
    try {
      body(band * band_rows, std::min(h, (band + 1) * band_rows));
    } catch (...) {
#pragma omp critical(row_band_failure)
      if (!failure)
        failure = std::current_exception();
    }
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace graphic
