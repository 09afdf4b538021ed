#include <benchmark/benchmark.h>

#include "devkit/built-assets.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  open_built_assets();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
