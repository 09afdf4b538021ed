// The yardstick of every benchmark: one copy of a 512×384 canvas.
// `measure` reports an operation's cost as the counter "x_memcpy", in canvas copies.
#pragma once

#include <benchmark/benchmark.h>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/image/image.hpp"

namespace bench {

constexpr int canvas_w = 512, canvas_h = 384;

// What one copy of the canvas takes: from the benchmark memcpy_canvas when it ran first,
// else measured on the spot.
double seconds_per_copy();

// Runs `operation` once per iteration; gives the seconds per call.
double time_of(benchmark::State& state, auto operation) {
  const Stopwatch watch;
  for (auto _ : state) {
    operation();
    benchmark::ClobberMemory();
  }
  return watch.seconds() / static_cast<double>(state.iterations());
}

// The same, reporting the cost in canvas copies; gives the seconds per call.
double measure(benchmark::State& state, auto operation) {
  const double seconds = time_of(state, operation);
  state.counters["x_memcpy"] = seconds / seconds_per_copy();
  return seconds;
}

// A canvas-sized picture of value noise: every index occurs, nothing is uniform.
Image test_canvas();

} // namespace bench
