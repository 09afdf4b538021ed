#include <benchmark/benchmark.h>

#include "devkit/built-assets.hpp"
#include "port/os/thread-settings.hpp"
#include "support/late-registration.hpp"

// The benchmarks run with the thread settings of the game.
int main(int argc, char** argv) {
  os::restart_with_thread_settings(argv);
  benchmark::Initialize(&argc, argv);
  open_built_assets();
  bench::run_late_registrations();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
