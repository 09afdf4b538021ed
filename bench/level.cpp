// Drawing the levels' frames: the space level with all four layers shown and the moving dither,
// as in the middle of the level (the starfield pasted, the large galaxy still fading in); the
// tutorial's darkened pattern with a hint over its backdrop.
#include <benchmark/benchmark.h>

#include <omp.h>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "game-devkit/level-run.hpp"
#include "game/level/space/space-state.hpp"
#include "game/level/tutorial/tutorial-state.hpp"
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

void level_tutorial_draw_hint(benchmark::State& state) {
  if (!graphic::font)
    load_fonts();
  Level_run run({});
  Level_tutorial level;
  Level_tutorial::Impl& tutorial = level.state();
  tutorial.time = 75.3;
  tutorial.view_offset = {3.5f, -7};
  tutorial.text = U"Зажмите эту клавишу, чтобы лететь медленно и точно: [Shift]";
  Image canvas = bench::test_canvas();
  bench::measure(state, [&] { level.draw(canvas); });
}
BENCHMARK(level_tutorial_draw_hint)->UseRealTime();

} // namespace
