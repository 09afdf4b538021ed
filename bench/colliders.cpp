// The collision resolvers on seeded scenes of small bullets (which ignore each other) and larger
// enemies inside the canvas. "x_simple": time over the simple resolver's on the same scene in this
// run; "x_tick": time over one tick (1/240 s). Only the resolve is timed.
#include <benchmark/benchmark.h>

#include <map>

#include "devkit/stopwatch.hpp"
#include "game-devkit/collision-scene.hpp"
#include "game/entity/collider/collider.hpp"
#include "support/canvas-copy.hpp"

namespace {

constexpr double tick = 1.0 / 240;

Collision_scene& scene(int bullets, int enemies) {
  static std::map<int, Unique<Collision_scene>> scenes;
  Unique<Collision_scene>& made = scenes[bullets];
  if (!made)
    made = std::make_unique<Collision_scene>(17, bullets, enemies,
                                             Rect(0, 0, bench::canvas_w, bench::canvas_h));
  return *made;
}

// One resolve after forgetting the last tick's hits, which the game does outside the resolver:
// the seconds of the resolve alone.
double resolve_once(Collider& collider, Collision_scene& crowd) {
  crowd.clear_hits();
  const Stopwatch stopwatch;
  collider.resolve(crowd.entities(), tick);
  return stopwatch.seconds();
}

double resolve_seconds(benchmark::State& state, Collider& collider, Collision_scene& crowd) {
  double seconds = 0;
  for (auto _ : state) {
    const double once = resolve_once(collider, crowd);
    benchmark::ClobberMemory();
    state.SetIterationTime(once);
    seconds += once;
  }
  return seconds / static_cast<double>(state.iterations());
}

// The simple resolver's time on the small scene: from its benchmark when that ran first.
double simple_seconds = 0;

void resolve_scene(benchmark::State& state, Cstr name, int bullets, int enemies) {
  Collision_scene& crowd = scene(bullets, enemies);
  const Shared<Collider> collider = make_collider(name);
  const double seconds = resolve_seconds(state, *collider, crowd);
  state.counters["x_tick"] = seconds / tick;
  state.counters["pairs"] = static_cast<double>(crowd.pair_count());
  if (bullets != 2000)
    return;
  if (Str(name) == "simple")
    simple_seconds = seconds;
  if (simple_seconds == 0) {
    const Shared<Collider> simple = make_collider("simple");
    for (int i = 0; i < 5; ++i)
      simple_seconds += resolve_once(*simple, crowd) / 5;
  }
  state.counters["x_simple"] = seconds / simple_seconds;
}

BENCHMARK_CAPTURE(resolve_scene, simple_2100, "simple", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, experimental_2100, "experimental", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, experimental_2_2100, "experimental-2", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, qtree_2100, "qtree", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, grid_2100, "grid", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, tree_2100, "2d-tree", 2000, 100)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, experimental_10500, "experimental", 10000, 500)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, qtree_10500, "qtree", 10000, 500)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, grid_10500, "grid", 10000, 500)->UseManualTime();
BENCHMARK_CAPTURE(resolve_scene, tree_10500, "2d-tree", 10000, 500)->UseManualTime();

} // namespace
