#include <benchmark/benchmark.h>

#include "devkit/built-assets.hpp"
#include "support/late-registration.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  open_built_assets();
  bench::run_late_registrations();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
