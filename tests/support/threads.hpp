// Running an operation on a chosen number of OpenMP threads, so that tests can compare what
// parallel loops give on one thread and on many.
#pragma once

#include <omp.h>

// What `make` gives with that many OpenMP threads.
template <class Make>
auto on_threads(int threads, Make make) {
  const int old = omp_get_max_threads();
  omp_set_num_threads(threads);
  auto result = make();
  omp_set_num_threads(old);
  return result;
}
