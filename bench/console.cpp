// The completions the console asks for on every frame, against a plain copy of the canvas
// ("x_memcpy"): the uids of 4,000 live entities and the names of the entities file.
#include <benchmark/benchmark.h>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/cmd/cmd.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "support/canvas-copy.hpp"
#include "util/math/random.hpp"

namespace {

using bench::canvas_h;
using bench::canvas_w;
using bench::measure;

void complete_kill_4000_entities(benchmark::State& state) {
  Entity_mgr& manager = install_game_entities();
  set_rnd_seed(13);
  for (int i = 0; i < 4000; ++i)
    manager.make_entity(nullptr, "bullet.player.small",
                        {rndr(40, canvas_w - 40), rndr(40, canvas_h - 40)});
  ryx::collider_autoopt = false;
  manager.update(0); // lists them
  ryx::collider_autoopt = true;
  const Cmd cmd;
  std::size_t offered = 0;
  measure(state, [&] { offered = cmd.command_matches("kill ").size(); });
  state.counters["offered"] = static_cast<double>(offered);
  ryx::entity_mgr.reset();
  ryx::anim_mgr.reset();
}
BENCHMARK(complete_kill_4000_entities);

// One read and parse of the entities file per request.
void complete_spawn_e(benchmark::State& state) {
  const Cmd cmd;
  std::size_t offered = 0;
  measure(state, [&] { offered = cmd.command_matches("spawn e").size(); });
  state.counters["offered"] = static_cast<double>(offered);
}
BENCHMARK(complete_spawn_e);

} // namespace
