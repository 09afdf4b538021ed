// The commands that make, find, move, tune, copy and remove the game's entities, count them and
// show or change their status flags.
#include "game/util/cmd/cmd-entity.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/graphic/canvas.hpp"
#include "engine/resources.hpp"
#include "game/entity/collidable.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/debug-switches.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

using enum Entity_flag;

namespace {

// Turns every row of entity_flag_names into a setter and a getter, keeping that table's order, so
// flags, flag and the completion of flag names all work from the same list.
std::vector<Entity_flag_entry> flag_entries() {
  std::vector<Entity_flag_entry> entries;
  for (const Entity_flag_name& named : entity_flag_names) {
    // The lambdas are kept long after this loop ends, so they capture a copy of the flag, not a
    // reference to the loop's row.
    const Entity_flag flag = named.flag;
    entries.push_back({named.name, [flag](Entity_status& status, bool on) { status.set(flag, on); },
                       [flag](Entity_status status) { return status.get(flag); }});
  }
  return entries;
}

// The doubled braces are fmt's escape for literal ones: x = 1.5 and y = 20 give {1.50, 20.00}.
Str pos_text(Vec pos) { return fmt::format("{{{:.2f}, {:.2f}}}", pos.x, pos.y); }

// The count includes word 0, the command's own name, so need_words(args, 2) asks for one argument.
void need_words(cr<Strs> args, std::size_t count) {
  if (args.size() < count)
    throw ryx::Error("недостаточно параметров");
}

// Turns the null of a failed lookup into a ryx::Error, so the commands get a reference and need no
// check of their own.
Entity& live_entity(const Entity_mgr& manager, std::uint16_t uid) {
  Entity* found = manager.find_entity(uid);
  if (!found)
    throw ryx::Error(fmt::format("объект uid={} не найден", uid));
  return *found;
}

// What make_entity gave, unless the type's factory makes no entity of its own.
Entity& made_entity(Entity* made, cr<Str> name) {
  if (!made)
    throw ryx::Error("не удалось получить управляющий объект для " + in_quotes(name));
  return *made;
}

// Only an entity that is a Collidable and says so by its bit has hit points.
Collidable* as_collidable(Entity& entity) {
  // The bit is tested first. A Collidable whose bit was cleared, for example by the flag command,
  // therefore gives null too, and hp and dmg refuse it.
  return entity.status.get(collidable) ? dynamic_cast<Collidable*>(&entity) : nullptr;
}

// Words 2 and 3 when both are given, else a random point of the canvas.
Vec given_or_random_pos(cr<Strs> args) {
  // A lone x counts as no position: "tp 7 100" has three words and still goes to a random point.
  if (args.size() < 4)
    return get_rand_pos_on_screen();
  return {str_to_float(args[2]), str_to_float(args[3])};
}

// "r" in any case stands for a random coordinate along the axis.
real coordinate(cr<Str> word, real Vec::*axis) {
  // The member pointer picks x or y from a freshly drawn point, so "r" can stand on one axis
  // alone: "spawn <entity> r 50" fixes y at 50 and leaves x to chance.
  return str_tolower(word) == "r" ? get_rand_pos_on_screen().*axis : str_to_float(word);
}

void spawn(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("не задано имя объекта в команде spawn");
  Entity_mgr& manager = console_entity_mgr();
  const Vec pos = args.size() < 4 ? get_rand_pos_on_screen()
                                  : Vec{coordinate(args[2], &Vec::x), coordinate(args[3], &Vec::y)};
  const Entity& made = made_entity(manager.make_entity(nullptr, args[1], pos), args[1]);
  // Set only after made_entity has accepted the result, so a failed spawn leaves "u" pointing at
  // the earlier entity.
  ryx::last_spawned_uid = made.uid;
  cmd.print(
      fmt::format("entity {} spawned at {} uid: {}", in_quotes(args[1]), pos_text(pos), made.uid));
}

// Finds dead entities too.
void kill(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 2);
  const Entity_mgr& manager = console_entity_mgr();
  const std::uint16_t uid = str_to_uid(args[1]);
  // The list holds pointers. The projection reads uid through each of them, so the iterator found
  // here takes two dereferences to reach the entity.
  const auto found = std::ranges::find(manager.entities(), uid, &Entity::uid);
  if (found == manager.entities().end())
    throw ryx::Error(fmt::format("не удалось убить объект с UID = {}", uid));
  Entity& entity = **found;
  // Only status bits change here. The entity stays in the manager's list for now, which is why its
  // name can still be read for the message.
  entity.status.clear(live);
  entity.status.set(killme);
  entity.status.set(removeme);
  cmd.print(fmt::format("killed entity {} uid: {}", in_quotes(entity.name), uid));
}

void clear_entities(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  console_entity_mgr().clear_entities();
  cmd.print("all entities erased");
}

void lives(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  cmd.print(fmt::format("активных объектов: {}", count_entities_with(console_entity_mgr(), live)));
}

void collided(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  // The enum name is spelled out because this function is also called collided and hides the bare
  // enumerator that "using enum" brings in.
  cmd.print(fmt::format("столкновений {}",
                        count_entities_with(console_entity_mgr(), Entity_flag::collided)));
}

void tp(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 2);
  Entity& entity = live_entity(console_entity_mgr(), str_to_uid(args[1]));
  const Vec pos = given_or_random_pos(args);
  // Only the position changes; the rest of phys, such as the angle and the slowdown, stays as it
  // was.
  entity.phys.pos = pos;
  cmd.print("объект " + entity.name + " перемещён на новое место " + pos_text(pos));
}

// hp and dmg: with a value word sets the field, without one shows it.
void set_or_show(Cmd& cmd, cr<Strs> args, std::int64_t Collidable::*field, Cstr label) {
  // The member pointer chooses the field, so hp and dmg share one body: "hp 7" has two words and
  // shows the value, "hp 7 50" has three and stores 50.
  need_words(args, 2);
  Entity& entity = live_entity(console_entity_mgr(), str_to_uid(args[1]));
  Collidable* target = as_collidable(entity);
  if (!target)
    throw ryx::Error(fmt::format("у объекта {} нету параметра {}", entity.name, label));
  if (args.size() == 2) {
    cmd.print(fmt::format("у объекта {} {} = {}", in_quotes(entity.name), label, target->*field));
    return;
  }
  const std::int64_t value = str_to_int64(args[2]);
  // Writes the field alone. The status bits stay as they are, even when hit points are set to 0.
  target->*field = value;
  cmd.print(fmt::format("объекту {} назначено {} {}", in_quotes(entity.name), value, label));
}

void hp(Cmd_maker&, Cmd& cmd, cr<Strs> args) { set_or_show(cmd, args, &Collidable::hp, "HP"); }

void dmg(Cmd_maker&, Cmd& cmd, cr<Strs> args) { set_or_show(cmd, args, &Collidable::dmg, "DMG"); }

void deg(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 2);
  const Entity_mgr& manager = console_entity_mgr();
  const std::uint16_t uid = str_to_uid(args[1]);
  // Without word 2 the angle is drawn at random, so a bare "deg 7" turns entity 7 by chance.
  const real angle = args.size() >= 3 ? str_to_float(args[2]) : rndr(0, 360);
  Entity& entity = live_entity(manager, uid);
  entity.phys.deg = ring_deg(angle);
  cmd.print(fmt::format("объекту {} назначен угол {} градусов", in_quotes(entity.name),
                        to_str_fixed(angle, 2)));
}

void force(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 3);
  const Entity_mgr& manager = console_entity_mgr();
  const std::uint16_t uid = str_to_uid(args[1]);
  const real slowdown = str_to_float(args[2]);
  Entity& entity = live_entity(manager, uid);
  // Negative values are stored as 0: "force 7 -3" leaves a slowdown of 0. The explicit <real> is
  // needed because the literal 0 is an int, and std::max could not deduce one type from both
  // arguments.
  entity.phys.slowdown = std::max<real>(slowdown, 0);
  cmd.print(fmt::format("объекту {} назначено сопротивление {}", in_quotes(entity.name),
                        to_str_fixed(slowdown, 2)));
}

// The copy's master is the source; it takes the whole status and motion but for the position.
void copy(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 2);
  Entity_mgr& manager = console_entity_mgr();
  Entity& source = live_entity(manager, str_to_uid(args[1]));
  const Vec pos = given_or_random_pos(args);
  // The source goes in as the master, and its name serves as the type to make. The empty position
  // is a placeholder that the lines below overwrite.
  Entity& made = made_entity(manager.make_entity(&source, source.name, {}), source.name);
  made.status = source.status;
  made.phys = source.phys;
  // Must follow the copy of phys, which brings the source's position along; set earlier, pos would
  // be lost and the copy would sit on top of its source. Hit points and damage are not copied in
  // this function.
  made.phys.pos = pos;
  // The new uid is only printed. ryx::last_spawned_uid is left alone, so "u" still means the last
  // spawn and not this copy.
  cmd.print(fmt::format("объект {} скопирован на координаты {} UID={}", source.name, pos_text(pos),
                        made.uid));
}

void flags(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 2);
  const Entity& entity = live_entity(console_entity_mgr(), str_to_uid(args[1]));
  // For an entity without any named flag set, the heading is printed with nothing below it.
  const Entity_status status = entity.status;
  cmd.print("флаги объекта " + in_quotes(entity.name) + ":");
  for (cr<Entity_flag_entry> entry : g_entity_flags)
    if (entry.get(status))
      cmd.print("* " + entry.name);
}

// Only the word "0" clears the flag. An entity that is no Collidable never gets its bit: the
// collision passes and the hit point text would take it for one.
void flag(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  need_words(args, 4);
  Entity& entity = live_entity(console_entity_mgr(), str_to_uid(args[1]));
  // The name has to match exactly, case included.
  const auto entry = std::ranges::find(g_entity_flags, args[2], &Entity_flag_entry::name);
  if (entry == g_entity_flags.end())
    throw ryx::Error("не найден флаг с названием " + in_quotes(args[2]));
  const bool on = args[3] != "0";
  // The change is tried on a copy, so a refused flag leaves the entity's status untouched.
  Entity_status changed = entity.status;
  entry->set(changed, on);
  // Tests the resulting status and not the flag's name. Clearing the bit on an entity that is no
  // Collidable therefore passes, while any change that would leave it set is refused.
  if (changed.get(collidable) && !dynamic_cast<Collidable*>(&entity))
    throw ryx::Error("объект " + in_quotes(entity.name) +
                     " не может сталкиваться: флаг collidable ему не поставить");
  entity.status = changed;
  cmd.print(fmt::format("флаг {} объекта {} = {}", args[2], in_quotes(entity.name), on ? 1 : 0));
}

void draw_entities(Cmd_maker& self, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("у команды " + self.name() + " не задан параметр");
  // Any number but 0 turns drawing on, so 2 works like 1.
  graphic::draw_entities = str_to_int(args[1]) != 0;
  cmd.print("показ игровых объектов " + on_off(graphic::draw_entities));
}

// The names of the entities file, read on every request; a file that cannot be read offers none.
Strs spawn_matches(Cmd_maker&, Cmd&, cr<Strs> words) {
  // The coordinates have no completion; leaving here also spares reading the file once they are
  // being typed.
  if (words.size() > 2)
    return {};
  Strs names;
  try {
    const json file = load_json_from_res(Entity_mgr::types_file);
    if (file.is_object())
      for (const auto& member : file.items())
        names.push_back(member.key());
  } catch (const ryx::Error&) {
    return {};
  }
  return complete_argument(words, names);
}

Strs kill_matches(Cmd_maker&, Cmd&, cr<Strs> words) {
  // Looks at the pointer itself because console_entity_mgr would throw, and completion without a
  // manager should just offer nothing.
  if (!ryx::entity_mgr || words.size() > 2)
    return {};
  Strs uids;
  // Uids are offered as text and matched by prefix: "1" finds 1, 12 and 105. Dead entities are
  // left out here, although kill accepts their uids.
  for (const Entity* entity : ryx::entity_mgr->entities())
    if (entity->status.get(live))
      uids.push_back(std::to_string(entity->uid));
  return complete_argument(words, uids);
}

// "flag <word 1> <name> " for the names beginning with word 2, all names without it or after it.
Strs flag_matches(Cmd_maker& self, Cmd&, cr<Strs> words) {
  // complete_argument cannot serve here, since it completes word 1. The flag name is word 2, and
  // the uid already typed has to be carried over into each line.
  if (words.size() < 2)
    return {};
  const Str prefix = words.size() == 3 ? words[2] : Str();
  Strs lines;
  for (cr<Entity_flag_entry> entry : g_entity_flags)
    if (entry.name.starts_with(prefix))
      lines.push_back(self.name() + ' ' + words[1] + ' ' + entry.name + ' ');
  return lines;
}

void add_entity_commands(Cmd& cmd) {
  // Shortens the table below; a command given without matches gets an empty function and so offers
  // no completion.
  const auto add = [&cmd](Cstr name, Cstr description, Cmd_exec_fn exec,
                          Cmd_maker::Matches matches = {}) {
    cmd.commands.push_back(make_cmd(cmd, name, description, exec, std::move(matches)));
  };
  add("spawn",
      "spawn <entity> <x> <y> - make entity on x/y pos.If x/y not defined, use random on-screen "
      "pos",
      spawn, spawn_matches);
  add("kill", "kill <uid> - kill entity by entity-uid.If uid not defined, kill last spawned", kill,
      kill_matches);
  add("clear_entities", "erase all entities from game", clear_entities);
  add("lives", "показать все живые объекты", lives);
  add("tp", "tp <uid> <x/y> - переносит объект на новое место", tp);
  add("hp", "hp <uid> <val> - назначает жизни объекту. Без парамерта показывает сколько жизней",
      hp);
  add("dmg", "dmg <uid> <val> - назначает урон объекту", dmg);
  add("deg", "deg <uid> <degree> - назначает угол поворота объекту", deg);
  add("copy", "copy <uid> <x/y> - создаёт компию объекта.Без парамерта <x/y> создаёт в любом месте",
      copy);
  add("force", "force <uid> <velue> - настраивает сопротивление объекта", force);
  add("flags", "flags <uid> - показывает флаги объекта", flags);
  add("flag", "flag <uid> <flag_name> <1/0> - настраивает конкретные флаги объекта", flag,
      flag_matches);
  add("collided", "показывает число столкнувшихся объектов", collided);
  add("draw_entities", "<1/0> 0 - выключит отрисовку противников", draw_entities);
}

// Nothing reads this constant. It exists for its initialiser, which hands the function above to
// Cmd during static initialisation; without it these commands would not be registered.
[[maybe_unused]] const bool registered = Cmd::register_family(add_entity_commands);

} // namespace

// The header's extern declaration gives this const table external linkage; a const at namespace
// scope would otherwise be visible in this file alone.
const std::vector<Entity_flag_entry> g_entity_flags = flag_entries();

// The commands ask for the manager on every run and keep no reference to it, because it does not
// exist for the whole life of the console.
Entity_mgr& console_entity_mgr() {
  if (!ryx::entity_mgr)
    throw ryx::Error("ryx::entity_mgr не инициализирован");
  return *ryx::entity_mgr;
}

// Before the first spawn "u" gives 0, the variable's initial value. Whether the entity still
// exists is left to the caller's lookup.
std::uint16_t str_to_uid(cr<Str> word) {
  return str_tolower(word) == "u" ? ryx::last_spawned_uid : str_to_uint16(word);
}

Vec get_rand_pos_on_screen() {
  // Each side is checked by itself, so rndr is not asked for a range of no length: a canvas of
  // width 0 and height 600 gives x = 0 and a random y.
  const real x = graphic::width > 0 ? rndr(0, static_cast<real>(graphic::width)) : 0;
  const real y = graphic::height > 0 ? rndr(0, static_cast<real>(graphic::height)) : 0;
  return {x, y};
}

// Looks at the whole list, so dead entities still in it count too if they carry the flag. count_if
// returns a signed number that is never negative, hence the cast.
std::size_t count_entities_with(const Entity_mgr& manager, Entity_flag flag) {
  return static_cast<std::size_t>(std::ranges::count_if(
      manager.entities(), [flag](const Entity* entity) { return entity->status.get(flag); }));
}
