// Plays one of the console's levels with no key held and saves a frame every second:
//   view-level LEVEL SECONDS OUT_DIR [--invulnerable]
// The generators are seeded with 1 and the level runs at 240 ticks a second in the game scene's
// order. Prints the debug log, "task <index> tick <tick>" whenever a new front task starts, and
// per saved frame the live entities and the most common colour index.
#include <fmt/format.h>

#include <array>
#include <filesystem>

#include "devkit/built-assets.hpp"
#include "devkit/stopwatch.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/input/key-mapper.hpp"
#include "engine/locale.hpp"
#include "engine/timing.hpp"
#include "game-devkit/level-run.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/space/space-state.hpp"
#include "game/level/tutorial/tutorial-state.hpp"
#include "game/util/cmd/cmd-level.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

constexpr Cstr usage = "LEVEL SECONDS OUT_DIR [--invulnerable]";

// The task queue of the levels that have one.
const std::deque<Level_task>* tasks_of(const Level* level) {
  if (const auto* space = dynamic_cast<const Level_space*>(level))
    return &space->state().tasks;
  if (const auto* tutorial = dynamic_cast<const Level_tutorial*>(level))
    return &tutorial->state().tasks;
  return nullptr;
}

void print_frame_summary(int second, cr<Image> frame) {
  int live = 0;
  for (const Entity* entity : ryx::entity_mgr->entities())
    live += entity->status.get(Entity_flag::live);
  std::array<std::int64_t, 256> counts{};
  for (const Pal8 pixel : frame.pixels)
    ++counts[pixel.val];
  const auto most = std::ranges::max_element(counts);
  const double share =
      100.0 * static_cast<double>(*most) / static_cast<double>(frame.pixels.size());
  fmt::print("frame {}: {} live entities, most common index {} ({:.1f}%)\n", second, live,
             most - counts.begin(), share);
}

void view_level(cr<Strs> args) {
  const Str name = str_tolower(args[0]);
  const int seconds = str_to_int(args[1]);
  const Str out_dir = args[2];
  const bool invulnerable = args.size() > 3 && args[3] == "--invulnerable";
  const auto maker = g_game_levels.find(name);
  if (maker == g_game_levels.end())
    throw ryx::Error("no level " + in_quotes(name));

  open_built_assets();
  load_locale({});
  load_fonts();
  Key_mapper keys; // the hints name the default keys
  ryx::default_key_bindings(keys);
  ryx::keys_info = keys.list();
  ryx::log_switches.debug = true; // from here on
  std::filesystem::create_directories(out_dir);
  start_steady_game_clock();
  set_rnd_seed(1);
  ryx::real_dt = ryx::target_tick_time;

  Level_run run({maker->second});
  ryx::level_mgr->level_order_update(); // the level is made now, so its whole script is seen
  int tick = 0;
  const Shared<Level> level = ryx::level_mgr->level();
  const std::deque<Level_task>* tasks = tasks_of(level.get());
  const std::size_t total_tasks = tasks ? tasks->size() : 0;
  std::ptrdiff_t shown_task = -1;
  auto show_task = [&] {
    const auto index = static_cast<std::ptrdiff_t>(total_tasks - tasks->size());
    fmt::print("task {} tick {}\n", index, tick);
    shown_task = index;
  };
  if (tasks) // a death action that starts the level over runs the new front task at once
    level->on_death = [inner = level->on_death, &show_task, tasks] {
      const std::size_t before = tasks->size();
      inner();
      if (tasks->size() != before)
        show_task();
    };

  Image frame(graphic::width, graphic::height, Pal8::black);
  const int ticks_per_second = ryx::target_ups;
  for (tick = 1; tick <= seconds * ticks_per_second; ++tick) {
    const bool playing = tasks && ryx::level_mgr->level() == level && !tasks->empty();
    if (playing && static_cast<std::ptrdiff_t>(total_tasks - tasks->size()) != shown_task)
      show_task();
    if (invulnerable)
      if (Entity* player = ryx::entity_mgr->player())
        player->status.set(Entity_flag::invulnerable);
    run.tick(ryx::target_tick_time);
    if (tick % ticks_per_second == 0) {
      const int second = tick / ticks_per_second;
      graphic::frame_count = static_cast<std::uint32_t>(tick / 4);
      run.draw(frame);
      save(frame, fmt::format("{}/{}-{}.png", out_dir, name, second));
      print_frame_summary(second, frame);
    }
  }
}

} // namespace

int main(int argc, char** argv) { return run_tool(argc, argv, usage, 3, view_level); }
