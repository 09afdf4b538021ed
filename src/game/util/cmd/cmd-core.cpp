// The commands that tune the running engine: frame-rate limit, rendering, tick rate,
// configuration, random seed, task list, turning and speeding up one entity, debug views, the
// collision resolver, the fast exit and clear.
#include <fmt/core.h>
#include <cstdlib>
#include <unordered_map>

#include "engine/frame-rate.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/util/cmd/cmd-entity.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/config.hpp"
#include "game/util/debug-switches.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

// Above this, one loop pass would owe too many updates to catch up.
constexpr int max_tickrate = 1000;

// Three uses: no number prints the current rate, a positive one sets the limit, and 0 or a
// negative one removes it.
void fps(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2) {
    cmd.print("FPS: " + real_to_str(graphic::cur_fps));
    return;
  }
  if (const int limit = str_to_int(args[1]); limit > 0) {
    graphic::disable_frame_limit = false;
    graphic::set_target_fps(limit);
    cmd.print(fmt::format("лимит FPS = {}", limit));
  } else {
    graphic::disable_frame_limit = true;
    // Vertical sync holds frames to the display's refresh, so lifting the limit alone would not
    // let the rate run free.
    graphic::set_vsync(false);
    cmd.print("лимит FPS выключен");
  }
}

void render(Cmd_maker& self, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("у команды " + self.name() + " не задан параметр");
  // Any number but 0 switches rendering on; the reply reads the flag back after the change.
  graphic::enable_render = str_to_int(args[1]) != 0;
  cmd.print("рендер " + on_off(graphic::enable_render));
}

void tickrate(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("не указано количество UPS в команде");
  const int rate = str_to_int(args[1]);
  // Both ends are allowed: 1 and 1000 pass, 0 and 1001 throw, and after a throw the running rate
  // stays as it was.
  if (rate < 1 || rate > max_tickrate)
    throw ryx::Error(fmt::format("тикрейт должен быть от 1 до {}", max_tickrate));
  ryx::set_target_ups(rate);
  cmd.print(fmt::format("тикрейт игры = {}", rate));
}

void config_reload(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  load_config();
  cmd.print("конфиг перезагружен");
}

void seed(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("в команде seed не задан параметр");
  // From here on the name means the number, not this function.
  const std::uint32_t seed = str_to_uint(args[1]);
  set_rnd_seed(seed);
  cmd.print(fmt::format("новый сид рандома = {}", seed));
}

void clear_tasks(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  ryx::task_mgr.clear();
  cmd.print("все задачи удалены");
}

// A plain number, without the "u" of the entity commands.
Entity& entity_by_uid(const Entity_mgr& manager, cr<Str> word) {
  const std::uint16_t uid = str_to_uint16(word);
  Entity* found = manager.find_entity(uid);
  // Null ends here, so callers get a reference they can use without a test of their own.
  if (!found)
    throw ryx::Error(fmt::format("не удалось найти объект с UID = {}", uid));
  return *found;
}

void direct(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 3)
    throw ryx::Error("в команде direct мало аргументов");
  const Entity_mgr& manager = console_entity_mgr();
  Entity& turned = entity_by_uid(manager, args[1]);
  const Entity& target = entity_by_uid(manager, args[2]);
  // Target minus own position points from the turned entity to the target; the other order would
  // turn it away. The target itself is not changed.
  turned.phys.deg = ring_deg(vec_to_deg(target.phys.pos - turned.phys.pos));
  cmd.print("объект " + in_quotes(turned.name) + " направлен на объект " + in_quotes(target.name));
}

// The word counts pixels per 1/60 s; a negative speed turns the entity round.
void speed(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 3)
    throw ryx::Error("в команде speed мало аргументов");
  Entity& entity = entity_by_uid(console_entity_mgr(), args[1]);
  // "speed 7 2.5" gives entity 7 a speed of 60 * 2.5 = 150 pixels per second, and it is this
  // product that the reply shows.
  const real speed = 60 * str_to_float(args[2]);
  entity.phys.set_speed(speed);
  cmd.print("объекту " + in_quotes(entity.name) + " назначена скорость " + to_str_fixed(speed, 2));
}

using Collider_factory = std::function<Shared<Collider>()>;

// Filled once by a lambda, so the table can be const. emplace keeps the first maker if two share a
// name.
const std::unordered_map<Str, Collider_factory> g_colliders = [] {
  std::unordered_map<Str, Collider_factory> table;
  for (cr<Collider_maker> maker : collider_makers)
    table.emplace(maker.name, maker.make);
  return table;
}();

// An unknown name fails as the map's lookup does.
void collider(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("need more parameters for collider command");
  Entity_mgr& manager = console_entity_mgr();
  // at() throws std::out_of_range for an unknown name before set_collider is entered, so the
  // current resolver stays. The parentheses after it call the factory that was found.
  manager.set_collider(g_colliders.at(args[1])());
  cmd.print("selected " + in_quotes(args[1]) + " collision resolver");
}

// The table is unordered, so the names reach complete_argument in no fixed order.
Strs collider_matches(Cmd_maker&, Cmd&, cr<Strs> words) {
  Strs names;
  for (const auto& entry : g_colliders)
    names.push_back(entry.first);
  return complete_argument(words, names);
}

// Only the word "0" switches a view off.
bool view_switch(cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("в команде мало аргументов");
  return args[1] != "0";
}

void hitboxes(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  // view_switch throws on a missing word before the assignment, so the view then keeps its state.
  graphic::draw_hitboxes = view_switch(args);
  cmd.print("режим показа хитбоксов " + on_off(graphic::draw_hitboxes));
}

void grids(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  graphic::draw_grids = view_switch(args);
  cmd.print("режим показа сетки " + on_off(graphic::draw_grids));
}

// std::abort ends the process at once, with no destructors or exit handlers run, unlike the exit
// command, which goes through ryx::soft_exit.
void abort_now(Cmd_maker&, Cmd&, cr<Strs>) { std::abort(); }

// cls is looked up at each call, so it does not matter which family was added first. It gets the
// word "clear" as word 0, which does no harm because it reads none of its arguments.
void clear(Cmd_maker&, Cmd& cmd, cr<Strs> args) { cmd.find_command("cls")->exec(args); }

void add_core_commands(Cmd& cmd) {
  // The completer is empty by default; collider is the one command here that passes its own.
  const auto add = [&cmd](Cstr name, Cstr description, Cmd_exec_fn exec,
                          Cmd_maker::Matches matches = {}) {
    cmd.commands.push_back(make_cmd(cmd, name, description, exec, std::move(matches)));
  };
  add("fps", "fps <limit> - set fps limit. If limit = 0, disable limit. If no args - print fps",
      fps);
  add("render", "render <1/0> - enable/disable rendering", render);
  add("tickrate", "tickrate <limit> - sets count of updates per sec.", tickrate);
  add("config_reload", "перезагружает config.json", config_reload);
  add("seed", "seed <num> - set random seed", seed);
  add("clear_tasks", "убирает все задачи", clear_tasks);
  add("direct", "direct <uid> <uid> - поворачивает один объект в сторону другого", direct);
  add("speed", "speed <uid> <speed> - поворачивает меняет скорость объекту", speed);
  add("hitboxes", "hitboxes <1/0> - вкл/выкл режим отображения хитбоксов", hitboxes);
  add("grids", "grids <1/0> - вкл/выкл режим отображения сеток", grids);
  add("collider", "collider <name> set collision resolver", collider, collider_matches);
  add("abort", "fast exit (unsafe)", abort_now);
  add("clear", "alias for cls", clear);
}

// Registers the whole family during static initialisation, so a new command needs just its
// function and an add line above.
[[maybe_unused]] const bool registered = Cmd::register_family(add_core_commands);

} // namespace
