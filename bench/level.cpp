// Drawing the space level's frame with all four layers shown, the moving dither included, as
// in the middle of the level: the starfield pasted, the large galaxy still fading in.
#include <benchmark/benchmark.h>

#include <omp.h>

#include "engine/graphic/image/blend.hpp"
#include "game-devkit/level-run.hpp"
#include "game/level/space/space-state.hpp"
#include "support/canvas-copy.hpp"

namespace {

void level_space_draw_all_layers(benchmark::State& state) {
  Level_run run({});
  Level_space level;
  Level_space::Impl& space = level.state();
  for (std::size_t task : {1, 2, 17, 23}) // the show tasks place the layers
    space.tasks[task](0);
  space.tasks.clear();
  space.clear_bg = true;
  space.fade0 = 0;
  space.layers[0].blend = blend_past;
  space.fade2 = 0.5f;
  for (int tick = 0; tick < 240 * 20; ++tick) // twenty seconds of scrolling
    level.update({}, 1.0 / 240);
  Image canvas = bench::test_canvas();
  const int threads = omp_get_max_threads();
  omp_set_num_threads(static_cast<int>(state.range(0)));
  bench::measure(state, [&] { level.draw(canvas); });
  omp_set_num_threads(threads);
}
BENCHMARK(level_space_draw_all_layers)->ArgName("threads")->Arg(1)->Arg(8)->UseRealTime();

} // namespace
