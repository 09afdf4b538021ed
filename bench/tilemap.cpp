// Drawing the space level's starfield over the whole canvas, as its first layer does every frame
// while it fades in, on one thread and on eight.
#include <benchmark/benchmark.h>

#include <omp.h>

#include "engine/graphic/image/blend.hpp"
#include "game/level/util/tilemap.hpp"
#include "support/canvas-copy.hpp"

namespace {

void tilemap_draw_bg_blend_alpha(benchmark::State& state) {
  const Tilemap bg("graphic/images/levels/space/bg.zip");
  Image canvas = bench::test_canvas();
  const int threads = omp_get_max_threads();
  omp_set_num_threads(static_cast<int>(state.range(0)));
  // A scrolled position: 20 tiles reach into the canvas, most of them in part.
  bench::measure(state, [&] { bg.draw(canvas, {-100, -700.5f}, blend_alpha, 128); });
  omp_set_num_threads(threads);
}
BENCHMARK(tilemap_draw_bg_blend_alpha)->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();

} // namespace
