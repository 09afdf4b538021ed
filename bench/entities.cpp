// Entities drawn into a full canvas, beside a plain copy of the canvas ("x_memcpy"); the entity
// manager's tick, the collider optimizer's choice, aim prediction and a burst of stars
// ("x_tick": time over one tick, 1/240 s).
#include <benchmark/benchmark.h>

#include <set>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/timing.hpp"
#include "game-devkit/collision-scene.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "game/entity/enemy/predict-intercept.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "support/canvas-copy.hpp"
#include "util/math/random.hpp"

namespace {

using bench::canvas_h;
using bench::canvas_w;
using bench::measure;
using bench::test_canvas;

// Live bullets spread over the canvas, each heading its own way and moved by one tick.
std::vector<Unique<Collidable>> bullets(int count) {
  const Anim* anim = current_anim_mgr().find_anim("bullet.player.small").get();
  set_rnd_seed(7);
  std::vector<Unique<Collidable>> made;
  for (int i = 0; i < count; ++i) {
    auto bullet = std::make_unique<Collidable>();
    bullet->anim = Anim_ctx(const_cast<Anim*>(anim));
    bullet->phys.pos = {rndr(0, canvas_w), rndr(0, canvas_h)};
    bullet->phys.deg = rndr(0, 360);
    bullet->phys.speed = 600;
    bullet->hp = 1;
    bullet->update(ryx::target_tick_time);
    made.push_back(std::move(bullet));
  }
  return made;
}

void draw_2000_bullets(benchmark::State& state) {
  reset_anim_mgr();
  const auto drawn = bullets(2000);
  graphic::enable_motion_interp = true;
  graphic::motion_blur_mode = Effect_mode::off;
  graphic::lerp_alpha = 0.5;
  Image canvas = test_canvas();
  for (cr<Unique<Collidable>> bullet : drawn)
    bullet->draw(canvas, {}); // the first frame draws without interpolation
  measure(state, [&] {
    for (cr<Unique<Collidable>> bullet : drawn)
      bullet->draw(canvas, {});
  });
  graphic::motion_blur_mode = Effect_mode::automatic;
}
BENCHMARK(draw_2000_bullets);

// 4,000 live bullets of the game flying straight on; in the few seconds of the benchmark none
// flies far enough to be removed.
void manager_tick_4000_bullets(benchmark::State& state) {
  Entity_mgr& manager = install_game_entities();
  set_rnd_seed(11);
  for (int i = 0; i < 4000; ++i) {
    Entity* bullet = manager.make_entity(nullptr, "bullet.player.small",
                                         {rndr(40, canvas_w - 40), rndr(40, canvas_h - 40)});
    bullet->phys.speed = 60;
    bullet->phys.deg = rndr(0, 360);
  }
  manager.set_collider(std::make_shared<Collider_empty>());
  start_steady_game_clock();
  ryx::collider_autoopt = false;
  manager.update(ryx::target_tick_time);
  const double seconds = bench::time_of(state, [&] { manager.update(ryx::target_tick_time); });
  state.counters["x_tick"] = seconds / ryx::target_tick_time;
  ryx::entity_mgr.reset();
  ryx::collider_autoopt = true;
}
BENCHMARK(manager_tick_4000_bullets)->UseRealTime();

// The optimizer's pick on the large collision scene, against the fastest of its candidates.
void optimizer_pick_10500(benchmark::State& state) {
  Collision_scene scene(17, 10'000, 500, Rect(0, 0, canvas_w, canvas_h));
  start_steady_game_clock();
  ryx::collider_autoopt = true;
  double best_ratio = 0;
  for (auto _ : state) {
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    Entity_mgr& manager = *ryx::entity_mgr;
    for (Entity* entity : scene.entities())
      manager.registrate(entity); // listed, still owned by the scene
    set_default_collider();
    // A cycle: four candidates of six slow ticks each and the tick that picks the best.
    for (int tick = 0; tick < 30; ++tick)
      manager.update(ryx::target_tick_time);
    const Shared<Collider> chosen = manager.collider();
    std::vector<double> times;
    double chosen_time = 0;
    for (cr<Collider_maker> maker : collider_makers) {
      if (!std::set<Str>{"2d-tree", "qtree", "grid", "simple"}.contains(maker.name))
        continue;
      const Shared<Collider> collider = maker.make();
      const Stopwatch watch;
      for (int i = 0; i < 3; ++i) {
        scene.clear_hits();
        collider->resolve(scene.entities(), ryx::target_tick_time);
      }
      times.push_back(watch.seconds());
      const Collider &candidate = *collider, &picked = *chosen;
      if (typeid(candidate) == typeid(picked))
        chosen_time = times.back();
    }
    best_ratio = chosen_time / *std::ranges::min_element(times);
    ryx::entity_mgr.reset();
  }
  state.counters["x_best"] = best_ratio;
}
BENCHMARK(optimizer_pick_10500)->Iterations(1)->UseRealTime();

// A bullet slower than its target never catches it: all 1000 steps and the straight lead.
void predict_intercept_never_caught(benchmark::State& state) {
  Phys bullet, target;
  bullet.speed = 100;
  bullet.deg = 90;
  target.pos = {50, 0};
  target.speed = 200;
  target.deg = 10;
  const double seconds =
      bench::time_of(state, [&] { benchmark::DoNotOptimize(predict_intercept(bullet, target)); });
  state.counters["x_tick"] = seconds / ryx::target_tick_time;
}
BENCHMARK(predict_intercept_never_caught);

// The Cosmic's burst: 180 stars among 1,000 listed entities, each rebuilt in a dead star.
void star_burst_among_1000(benchmark::State& state) {
  Entity_mgr& manager = install_game_entities();
  for (int i = 0; i < 1000; ++i)
    manager.make_entity(nullptr, i % 5 ? "particle.blink.star" : "bullet.player.small", {});
  ryx::collider_autoopt = false;
  manager.update(ryx::target_tick_time); // listed
  const auto kill_all = [&] {
    for (Entity* entity : manager.entities()) {
      entity->status.clear(Entity_flag::live);
      entity->status.set(Entity_flag::removed);
    }
  };
  kill_all();
  const double seconds = bench::time_of(state, [&] {
    for (int i = 0; i < 180; ++i)
      manager.make_entity(nullptr, "particle.blink.star", {i * 2.f, 10});
    kill_all();
  });
  state.counters["x_tick"] = seconds / ryx::target_tick_time;
  ryx::entity_mgr.reset();
  ryx::collider_autoopt = true;
}
BENCHMARK(star_burst_among_1000);

} // namespace
