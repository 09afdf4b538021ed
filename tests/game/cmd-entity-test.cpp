/*
 * Types entity commands into the console and compares the messages shown with fixed texts, then
 * looks at the entity itself, since several commands print one value and store another. Lines go
 * through run(), and error_of_line() reduces a failure report to its bare message. The tests share
 * global state: ryx::entity_mgr, ryx::last_spawned_uid and the random generator, which the fixture
 * constructor sets up or seeds. A spawned entity can be looked up by uid after the next manager
 * update, so most scenarios spawn, tick and then issue the command under test. Further tests cover
 * completion, scripts, statistics, the game's own types and the flag table.
 */
#include "game/util/cmd/cmd-entity.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "entity-support.hpp"
#include "game/console-fixture.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "support/game-dir.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

namespace {

using enum Entity_flag;
using nlohmann::json;

// Compared as a whole by error_of_line() checks and as a line ending in the script test, so it has
// to match the command's text exactly.
const Str no_manager = "ryx::entity_mgr не инициализирован";

// "enemy.*" and "rock" are Collidables with a square hitbox, "spark" is a plain entity and the
// factory of "boom" makes no entity of its own.
const json entity_types{
    {"enemy.cosmic",
     {{"type", "bullet"}, {"animation", {{"name", "box"}}}, {"hp", 30}, {"dmg", 2}}},
    {"enemy.tutorial", {{"type", "bullet"}, {"animation", {{"name", "box"}}}, {"hp", 5}}},
    {"rock", {{"type", "bullet"}, {"animation", {{"name", "box"}}}, {"hp", 100}, {"dmg", 1}}},
    {"spark", {{"type", "particle"}, {"animation", {{"name", "dot"}}}}},
    {"boom", {{"type", "explosion"}}},
};

// The console over a real entity manager with the types above; nothing updates the manager
// unless a test ticks it.
class Cmd_entity : public Console_test {
protected:
  // As a member it exists before the constructor body runs, which writes entities.json into it.
  // The completion test later overwrites that same file.
  Game_dir dir;

  // Works from the things named to the things that name them: first the animations "dot" and
  // "box", then the JSON that refers to them, and last the manager and its type registration.
  Cmd_entity() {
    reset_anim_mgr();
    ryx::anim_mgr->add_anim("dot", picture_anim("test/dot.png", {{200}}));
    // Held in a variable so that the hitbox can be put on the animation before the animation
    // manager gets it.
    const Shared<Anim> box = picture_anim("test/box.png", {{201}});
    Hitbox square;
    square.polygons.push_back(square_polygon(3));
    box->set_hitbox(square);
    ryx::anim_mgr->add_anim("box", box);
    dir.write("resources/scripts/gameplay/entities.json", entity_types.dump());
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::entity_mgr->register_types();
    // The clock stands still at zero, so nothing that reads ryx::get_time sees time pass between
    // two ticks.
    ryx::get_time = [] { return 0.0; };
    ryx::collider_autoopt = false;
    // Makes random values repeat from run to run. Tests that predict a random value seed again
    // right before the command, because earlier draws have moved the generator on.
    set_rnd_seed(3);
  }

  static Entity_mgr& manager() { return *ryx::entity_mgr; }
  // One update of fixed length. It is what moves new entities into the list and carries out a
  // kill, so a test that skips it still sees the state from before.
  static void tick() { manager().update(ryx::target_tick_time); }

  // Spawns at the point and lets the manager list it.
  Entity& spawned(cr<Str> name, Vec pos = {100, 100}) {
    // The default point gives a line such as "spawn rock 100 100". Going through the command also
    // sets ryx::last_spawned_uid, which the word "u" in later lines refers to.
    run(fmt::format("spawn {} {} {}", name, pos.x, pos.y));
    tick();
    Entity* made = manager().find_entity(ryx::last_spawned_uid);
    // Throws because the function must return a reference: a fatal ASSERT returns without a value,
    // which a function with a result does not allow.
    if (!made)
      throw std::logic_error(name + " was not spawned");
    return *made;
  }
  // The cast is to a reference, so a plain entity such as "spark" ends the test with std::bad_cast
  // instead of giving a null pointer.
  static Collidable& collidable_of(Entity& entity) { return dynamic_cast<Collidable&>(entity); }

  // The message of the one report of a failed line, without the line and the source location.
  Str error_of_line(cr<Str> line) {
    // A report reads: error while execute command "hp u":, a line break, "in ", the source
    // location, ": " and the message. The search for ": " starts behind the prefix, so a colon in
    // the typed line cannot be taken for the end of the location.
    const Strs shown = run(line);
    const Str prefix = "error while execute command " + in_quotes(line) + ":\nin ";
    // The emptiness check comes first because shown[0] does not exist when the line printed
    // nothing.
    const std::size_t location_end = shown.empty() ? Str::npos : shown[0].find(": ", prefix.size());
    // Anything but one well-formed report yields a text in parentheses that lists what was shown.
    // It equals no expected message, so the comparison in the test fails and prints the cause.
    if (shown.size() != 1 || !shown[0].starts_with(prefix) || location_end == Str::npos)
      return "(no error report: " + testing::PrintToString(shown) + ")";
    // Skips the two characters of ": " and returns the rest.
    return shown[0].substr(location_end + 2);
  }
};

// Expected random points come from the same generator: the helpers seed it with 9 and draw, and
// the loop seeds it with 9 again before each command. The command therefore has to draw in the
// same way as get_rand_pos_on_screen() to match.
TEST_F(Cmd_entity, spawn_places_the_entity_at_the_given_or_a_random_point) {
  const auto random_pos = [] {
    set_rnd_seed(9);
    return get_rand_pos_on_screen();
  };
  const auto random_x_then = [](real y) {
    set_rnd_seed(9);
    return Vec(get_rand_pos_on_screen().x, y);
  };
  // Takes y from a whole random point. With "5 R" the command has to arrive at that same y
  // although its x is given.
  const auto random_y_after = [](real x) {
    set_rnd_seed(9);
    return Vec(x, get_rand_pos_on_screen().y);
  };
  // A coordinate that is no number, like "abc", counts as 0, while "r" in either case asks for a
  // random one. Building this table already uses the generator, which is why the loop cannot rely
  // on one seed set before it.
  const std::pair<Str, Vec> cases[]{
      {"spawn enemy.cosmic 12.5 -3", {12.5f, -3}},
      {"spawn enemy.cosmic abc 7", {0, 7}},
      {"spawn enemy.cosmic", random_pos()},
      {"spawn enemy.cosmic 10", random_pos()}, // a lone x is ignored
      {"spawn enemy.cosmic r 100", random_x_then(100)},
      {"spawn enemy.cosmic 5 R", random_y_after(5)},
  };
  // Raised before use, so the six cases expect the uids 1 to 6.
  int uid = 0;
  for (const auto& [line, pos] : cases) {
    set_rnd_seed(9);
    // Doubled braces stand for literal ones in fmt: 12.5 and -3 become "{12.50, -3.00}".
    const Str at = fmt::format("{{{:.2f}, {:.2f}}}", pos.x, pos.y);
    EXPECT_THAT(run(line), ElementsAre(fmt::format("entity \"enemy.cosmic\" spawned at {} uid: {}",
                                                   at, ++uid)))
        << line;
    EXPECT_EQ(ryx::last_spawned_uid, uid);
  }
  // The coordinates lie in half-open ranges, below 512 for x and below 384 for y.
  const Vec random = random_pos();
  EXPECT_GE(random.x, 0);
  EXPECT_LT(random.x, 512);
  EXPECT_GE(random.y, 0);
  EXPECT_LT(random.y, 384);
  tick();
  // Uid 3 belongs to the third case, the one without coordinates. The stored position is compared
  // unrounded, whereas the message showed two decimals.
  EXPECT_EQ(manager().find_entity(3)->phys.pos, random);
}

// The spark takes uid 1 first. Then a missing name, a factory that yields no entity and an unknown
// type each fail with their own message, and none of them moves the last uid away from 1.
TEST_F(Cmd_entity, spawn_failures_keep_the_last_uid) {
  spawned("spark");
  EXPECT_EQ(error_of_line("spawn"), "не задано имя объекта в команде spawn");
  EXPECT_EQ(error_of_line("spawn boom 1 2"), "не удалось получить управляющий объект для \"boom\"");
  EXPECT_THAT(error_of_line("spawn ghost"), HasSubstr("describes no entity \"ghost\""));
  EXPECT_EQ(ryx::last_spawned_uid, 1);
}

// The word "u", in either case, stands for ryx::last_spawned_uid. Spawning sets that number at
// once, so "hp u" already asks for uid 1 before the tick, but the lookup fails until the manager
// has listed the entity.
TEST_F(Cmd_entity, a_spawned_entity_is_found_after_the_next_update) {
  EXPECT_EQ(error_of_line("hp u"), "объект uid=0 не найден"); // no spawn yet
  run("spawn enemy.cosmic 100 100");
  EXPECT_EQ(error_of_line("hp u"), "объект uid=1 не найден");
  EXPECT_THAT(run("lives"), ElementsAre("активных объектов: 0"));
  tick();
  EXPECT_THAT(run("hp U"), ElementsAre("у объекта \"enemy.cosmic\" HP = 30"));
  EXPECT_THAT(run("lives x"), ElementsAre("активных объектов: 1"));
}

// Three spawns have used the uids 1 to 3 by the time of the clear, so the uid 1 in the last
// message shows that counting starts over instead of going on with 4.
TEST_F(Cmd_entity, clear_entities_empties_the_list_keeps_the_collider_and_restarts_the_uids) {
  spawned("spark");
  spawned("enemy.cosmic");
  run("spawn spark 1 1"); // not listed yet
  // Gives the manager a resolver beforehand, so that the non-null check after the clear has
  // something to find.
  run("collider grid");
  EXPECT_THAT(run("clear_entities now"), ElementsAre("all entities erased"));
  EXPECT_TRUE(manager().entities().empty());
  EXPECT_NE(manager().collider(), nullptr);
  EXPECT_THAT(run("lives"), ElementsAre("активных объектов: 0"));
  tick();
  EXPECT_TRUE(manager().entities().empty()); // the entity made before the clear never joins
  EXPECT_THAT(run("spawn spark 3 4"),
              ElementsAre("entity \"spark\" spawned at {3.00, 4.00} uid: 1"));
}

// kill changes status bits and leaves the removal to the next update, which adds the removed bit.
// The bit stop_anim is set beforehand to show that unrelated bits survive.
TEST_F(Cmd_entity, kill_marks_the_entity_and_also_finds_dead_ones) {
  Entity& enemy = spawned("enemy.cosmic");
  enemy.status.set(stop_anim);
  EXPECT_EQ(error_of_line("kill"), "недостаточно параметров");
  EXPECT_EQ(error_of_line("kill 9"), "не удалось убить объект с UID = 9");
  EXPECT_THAT(run("kill u"), ElementsAre("killed entity \"enemy.cosmic\" uid: 1"));
  EXPECT_FALSE(enemy.status.get(live));
  EXPECT_TRUE(enemy.status.get(killme));
  EXPECT_TRUE(enemy.status.get(removeme));
  EXPECT_TRUE(enemy.status.get(stop_anim));
  tick();
  EXPECT_TRUE(enemy.status.get(removed));
  // The lookups differ: hp passes over an entity that is no longer live, while kill still finds it
  // by uid and succeeds a second time. The reference enemy is still used after the tick, so the
  // object must outlive that update.
  EXPECT_EQ(error_of_line("hp 1"), "объект uid=1 не найден");
  EXPECT_THAT(run("kill 1"), ElementsAre("killed entity \"enemy.cosmic\" uid: 1"));
}

TEST_F(Cmd_entity, hp_and_dmg_show_and_set_the_values_of_collidables_only) {
  Collidable& enemy = collidable_of(spawned("enemy.cosmic"));
  // The rows build on each other: -5 set by the second is read back by the third. The largest
  // signed 64-bit number must pass through unchanged, and "12x" is read up to the first character
  // that is no digit, giving 12.
  const std::pair<Str, Str> cases[]{
      {"hp 1", "у объекта \"enemy.cosmic\" HP = 30"},
      {"hp 1 -5", "объекту \"enemy.cosmic\" назначено -5 HP"},
      {"hp 1", "у объекта \"enemy.cosmic\" HP = -5"},
      {"hp 1 9223372036854775807", "объекту \"enemy.cosmic\" назначено 9223372036854775807 HP"},
      {"dmg u", "у объекта \"enemy.cosmic\" DMG = 2"},
      {"dmg u 0", "объекту \"enemy.cosmic\" назначено 0 DMG"},
      {"dmg u 12x", "объекту \"enemy.cosmic\" назначено 12 DMG"},
  };
  for (const auto& [line, shown] : cases)
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
  // Checks the fields themselves, as the messages could echo the typed value without storing it.
  EXPECT_EQ(enemy.hp, 9223372036854775807);
  EXPECT_EQ(enemy.dmg, 12);
  EXPECT_EQ(error_of_line("hp"), "недостаточно параметров");
  EXPECT_EQ(error_of_line("dmg 4"), "объект uid=4 не найден");

  // Without the bit, or without being one, an entity has no hit points.
  run("flag 1 collidable 0");
  EXPECT_EQ(error_of_line("hp 1"), "у объекта enemy.cosmic нету параметра HP");
  Entity& spark = spawned("spark");
  // Set on the status directly, because the flag command refuses this bit to a plain entity. With
  // the bit present, hp must still notice that the type has no hit points.
  spark.status.set(collidable);
  EXPECT_EQ(error_of_line("hp 2 7"), "у объекта spark нету параметра HP");
  EXPECT_EQ(error_of_line("dmg 2"), "у объекта spark нету параметра DMG");
}

TEST_F(Cmd_entity, deg_force_and_tp_print_the_values_as_typed) {
  Entity& enemy = spawned("enemy.cosmic");
  // Gives the speed a known value, so the check after tp can show that a move leaves it alone.
  enemy.phys.speed = 50;
  // Each row names the text shown, the field changed and the value stored. Angles are brought into
  // one turn (370 becomes 10, -90 becomes 270) and a negative resistance is stored as 0, while the
  // message repeats the number as typed.
  const std::tuple<Str, Str, real Phys::*, real> cases[]{
      {"deg u 370", "объекту \"enemy.cosmic\" назначен угол 370.00 градусов", &Phys::deg, 10},
      {"deg u -90", "объекту \"enemy.cosmic\" назначен угол -90.00 градусов", &Phys::deg, 270},
      {"deg u abc", "объекту \"enemy.cosmic\" назначен угол 0.00 градусов", &Phys::deg, 0},
      {"force u -1", "объекту \"enemy.cosmic\" назначено сопротивление -1.00", &Phys::slowdown, 0},
      {"force u 2.5", "объекту \"enemy.cosmic\" назначено сопротивление 2.50", &Phys::slowdown,
       2.5},
  };
  for (const auto& [line, shown, field, stored] : cases) {
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
    EXPECT_FLOAT_EQ(enemy.phys.*field, stored) << line;
  }
  set_rnd_seed(4);
  // Without an angle, deg must take exactly one draw from 0 to 360. The seed is set again below
  // because this draw has already moved the generator.
  const real turn = rndr(0, 360);
  set_rnd_seed(4);
  run("deg u");
  EXPECT_EQ(enemy.phys.deg, turn);
  EXPECT_EQ(error_of_line("force u"), "недостаточно параметров");
  EXPECT_EQ(error_of_line("deg 7 5"), "объект uid=7 не найден");

  EXPECT_THAT(run("tp u 7 8.25"),
              ElementsAre("объект enemy.cosmic перемещён на новое место {7.00, 8.25}"));
  EXPECT_EQ(enemy.phys.pos, Vec(7, 8.25f));
  set_rnd_seed(4);
  const Vec random = get_rand_pos_on_screen();
  set_rnd_seed(4);
  // A lone x is dropped and the whole point is random, as with spawn.
  run("tp u 50");
  EXPECT_EQ(enemy.phys.pos, random);
  EXPECT_EQ(enemy.phys.speed, 50);
  EXPECT_EQ(error_of_line("tp"), "недостаточно параметров");
}

TEST_F(Cmd_entity, copy_takes_status_and_motion_but_not_the_position_or_the_last_uid) {
  Entity& source = spawned("enemy.cosmic", {30, 40});
  // Makes the last spawned uid 2, different from both the source (1) and the copy (3), so that the
  // check below can tell whether copy touched it.
  spawned("spark");
  source.status.set(stop_anim);
  source.status.set(disable_motion); // the copy stays where it is put
  // All four motion values differ from each other, so a field copied into the wrong place would
  // show up in the loop at the end.
  source.phys.deg = 33;
  source.phys.set_speed(70);
  source.phys.slowdown = 4;
  source.phys.rot_speed = 9;
  EXPECT_THAT(run("copy 1 10 20"),
              ElementsAre("объект enemy.cosmic скопирован на координаты {10.00, 20.00} UID=3"));
  EXPECT_EQ(ryx::last_spawned_uid, 2);
  // The copy joins the list like a spawned entity, so uid 3 cannot be looked up before this
  // update.
  tick();
  Entity& copy = *manager().find_entity(3);
  EXPECT_EQ(copy.status, source.status);
  EXPECT_EQ(copy.master, &source);
  EXPECT_EQ(copy.phys.pos, Vec(10, 20));
  // Walks through the fields by member pointer, comparing the same one in both entities.
  for (real Phys::*field : {&Phys::deg, &Phys::speed, &Phys::slowdown, &Phys::rot_speed})
    EXPECT_EQ(copy.phys.*field, source.phys.*field);

  set_rnd_seed(5);
  const Vec random = get_rand_pos_on_screen();
  set_rnd_seed(5);
  EXPECT_THAT(run("copy 1 50"),
              ElementsAre(fmt::format(
                  "объект enemy.cosmic скопирован на координаты {{{:.2f}, {:.2f}}} UID=4", random.x,
                  random.y)));
  EXPECT_EQ(error_of_line("copy"), "недостаточно параметров");
  EXPECT_EQ(error_of_line("copy 9"), "объект uid=9 не найден");
  // No entity of type "boom" can be spawned, so a listed one is renamed. As copy goes by the name
  // to make the new entity, it runs into the factory that returns none.
  manager().find_entity(2)->name = "boom";
  EXPECT_EQ(error_of_line("copy 2"), "не удалось получить управляющий объект для \"boom\"");
}

// From (10, 10) to (10, 30) the offset is (0, 20), and straight along positive y counts as 90
// degrees. The three failing lines come first, and the angle of 33 must survive them.
TEST_F(Cmd_entity, direct_turns_one_entity_towards_another) {
  Entity& turned = spawned("enemy.cosmic", {10, 10});
  spawned("spark", {10, 30});
  turned.phys.deg = 33;
  EXPECT_EQ(error_of_line("direct 1"), "в команде direct мало аргументов");
  EXPECT_EQ(error_of_line("direct 1 9"), "не удалось найти объект с UID = 9");
  // Here the uid is read as a plain number, so "u" becomes 0, which no entity has.
  EXPECT_EQ(error_of_line("direct u 2"), "не удалось найти объект с UID = 0"); // no "u" here
  EXPECT_EQ(turned.phys.deg, 33);
  EXPECT_THAT(run("direct 1 2"),
              ElementsAre("объект \"enemy.cosmic\" направлен на объект \"spark\""));
  EXPECT_FLOAT_EQ(turned.phys.deg, 90);
  // Aimed at itself the offset is (0, 0), for which the angle comes out as 0 instead of staying at
  // 90.
  run("direct 1 1");
  EXPECT_EQ(turned.phys.deg, 0);
}

// The value 3 is stored as 3 * 60 = 180. For -2 the message shows -120, but the stored speed stays
// positive at 120 and the angle goes from 30 to 30 + 180 = 210.
TEST_F(Cmd_entity, speed_sets_sixty_times_the_value_and_turns_round_for_a_negative_one) {
  Entity& enemy = spawned("enemy.cosmic");
  enemy.phys.deg = 30;
  EXPECT_THAT(run("speed 1 3"), ElementsAre("объекту \"enemy.cosmic\" назначена скорость 180.00"));
  EXPECT_EQ(enemy.phys.speed, 180);
  EXPECT_THAT(run("speed 1 -2"),
              ElementsAre("объекту \"enemy.cosmic\" назначена скорость -120.00"));
  EXPECT_EQ(enemy.phys.speed, 120);
  EXPECT_FLOAT_EQ(enemy.phys.deg, 210);
  EXPECT_EQ(error_of_line("speed 1"), "в команде speed мало аргументов");
  EXPECT_EQ(error_of_line("speed 9 1"), "не удалось найти объект с UID = 9");
}

// The bit is set by the flag command and not by a real hit, so the count is shown to follow the
// bit alone.
TEST_F(Cmd_entity, collided_counts_the_entities_with_the_bit) {
  spawned("rock");
  spawned("rock");
  EXPECT_THAT(run("collided"), ElementsAre("столкновений 0"));
  run("flag 1 collided 1");
  EXPECT_THAT(run("collided 5"), ElementsAre("столкновений 1"));
}

// Both rocks stand at the default point, so their hitboxes overlap. Each has 100 hit points and
// deals 1 damage, hence 99 after one tick with the grid resolver.
TEST_F(Cmd_entity, collider_installs_the_named_resolver) {
  Collidable& a = collidable_of(spawned("rock"));
  Collidable& b = collidable_of(spawned("rock"));
  EXPECT_THAT(run("collider grid"), ElementsAre("selected \"grid\" collision resolver"));
  EXPECT_TRUE(dynamic_cast<Collider_grid*>(manager().collider().get()));
  tick();
  EXPECT_EQ(a.hp, 99);
  EXPECT_EQ(b.hp, 99);
  EXPECT_THAT(run("collider empty x"), ElementsAre("selected \"empty\" collision resolver"));
  tick();
  EXPECT_EQ(a.hp, 99); // nothing collides
  // Names are matched with their case. A name that is not known fails without a message of its
  // own, and the resolver chosen before stays installed.
  for (const Str line : {"collider Grid", "collider none"}) {
    EXPECT_THAT(run(line), ElementsAre("undefined error while execute command " + in_quotes(line)));
    EXPECT_TRUE(dynamic_cast<Collider_empty*>(manager().collider().get()));
  }
  EXPECT_EQ(error_of_line("collider"), "need more parameters for collider command");
}

// The flags are set in a different order from the one expected. The list follows the flag table,
// which is not sorted by bit number either: out_of_screen is bit 39 but comes before fixed_deg,
// bit 28.
TEST_F(Cmd_entity, flags_lists_the_set_flags_in_table_order) {
  Entity& enemy = spawned("enemy.cosmic");
  const Strs fresh = run("flags u");
  ASSERT_GE(fresh.size(), 3u);
  EXPECT_EQ(fresh[0], "флаги объекта \"enemy.cosmic\":");
  EXPECT_EQ(fresh[1], "* live");
  EXPECT_EQ(fresh[2], "* collidable");

  // Starts from an empty status. The live bit has to return first, since the flag command does not
  // find an entity without it.
  enemy.status = Entity_status();
  enemy.status.set(live);
  for (Cstr name : {"no_sound", "out_of_screen", "fixed_deg", "ignore_master"})
    run(fmt::format("flag u {} 1", name));
  EXPECT_TRUE(enemy.status.get(out_of_screen));
  EXPECT_THAT(run("flags 1 x"),
              ElementsAre("флаги объекта \"enemy.cosmic\":", "* live", "* ignore_master",
                          "* out_of_screen", "* fixed_deg", "* no_sound"));
  EXPECT_EQ(error_of_line("flags"), "недостаточно параметров");
}

TEST_F(Cmd_entity, flag_sets_one_bit_by_its_exact_name) {
  Entity& enemy = spawned("enemy.cosmic");
  const Entity_status before = enemy.status;
  // The last row is wrong in both uid and flag name and must complain about the uid, so the entity
  // is looked up before the name.
  const std::pair<Str, Str> failures[]{
      {"flag u killme", "недостаточно параметров"},
      {"flag u Live 0", "не найден флаг с названием \"Live\""},
      {"flag 9 Live 0", "объект uid=9 не найден"},
  };
  for (const auto& [line, error] : failures)
    EXPECT_EQ(error_of_line(line), error) << line;
  EXPECT_EQ(enemy.status, before);

  EXPECT_THAT(run("flag u stop_anim x"),
              ElementsAre("флаг stop_anim объекта \"enemy.cosmic\" = 1"));
  EXPECT_TRUE(enemy.status.get(stop_anim));
  // The argument is compared as text: exactly "0" clears the bit, while "00" sets it just like "x"
  // or "1".
  run("flag u stop_anim 00");
  EXPECT_TRUE(enemy.status.get(stop_anim));
  EXPECT_THAT(run("flag u stop_anim 0"),
              ElementsAre("флаг stop_anim объекта \"enemy.cosmic\" = 0"));
  EXPECT_EQ(enemy.status, before);

  // Clearing live succeeds and reports normally, but from then on the lookup used by flags no
  // longer finds the entity.
  EXPECT_THAT(run("flag u live 0"), ElementsAre("флаг live объекта \"enemy.cosmic\" = 0"));
  EXPECT_EQ(error_of_line("flags u"), "объект uid=1 не найден");
}

// The refusal concerns setting the bit. Clearing it on a plain entity is accepted, as it changes
// nothing there.
TEST_F(Cmd_entity, only_a_collidable_gets_the_collidable_bit) {
  Entity& spark = spawned("spark");
  EXPECT_EQ(error_of_line("flag u collidable 1"),
            "объект \"spark\" не может сталкиваться: флаг collidable ему не поставить");
  EXPECT_FALSE(spark.status.get(collidable));
  EXPECT_THAT(run("flag u collidable 0"), ElementsAre("флаг collidable объекта \"spark\" = 0"));

  // From here "u" means this entity, because spawning moved the last uid from the spark to it.
  Entity& enemy = spawned("enemy.cosmic");
  run("flag u collidable 0");
  EXPECT_FALSE(enemy.status.get(collidable));
  EXPECT_THAT(run("flag u collidable 1"),
              ElementsAre("флаг collidable объекта \"enemy.cosmic\" = 1"));
  EXPECT_TRUE(enemy.status.get(collidable));
}

TEST_F(Cmd_entity, draw_entities_switches_the_drawing_with_or_without_a_manager) {
  ryx::entity_mgr.reset();
  // The value is read as a number: 5 counts as on, and "x" reads as 0 and so as off. The last row
  // turns the drawing on again, and the failing call after the loop must leave it on.
  const std::tuple<Str, bool, Str> cases[]{
      {"draw_entities 0", false, "показ игровых объектов выключен"},
      {"draw_entities 5", true, "показ игровых объектов включён"},
      {"draw_entities x", false, "показ игровых объектов выключен"},
      {"draw_entities 1", true, "показ игровых объектов включён"},
  };
  for (const auto& [line, on, shown] : cases) {
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
    EXPECT_EQ(graphic::draw_entities, on) << line;
  }
  EXPECT_EQ(error_of_line("draw_entities"), "у команды draw_entities не задан параметр");
  EXPECT_TRUE(graphic::draw_entities);
}

TEST_F(Cmd_entity, every_other_command_fails_without_a_manager) {
  ryx::entity_mgr.reset();
  for (const Str line : {"spawn spark 1 1", "kill 1", "clear_entities", "lives", "collided",
                         "tp 1 2 3", "hp 1", "dmg 1 2", "deg 1 5", "deg 1", "force 1 2", "copy 1",
                         "flags 1", "flag 1 live 0", "direct 1 2", "speed 1 2", "collider grid"})
    EXPECT_EQ(error_of_line(line), no_manager) << line;
  // The missing name is noticed before the missing manager, so this message wins although both are
  // absent.
  EXPECT_EQ(error_of_line("spawn"), "не задано имя объекта в команде spawn");
  // Completion is no command run: without a manager it offers nothing and raises no error.
  EXPECT_THAT(cmd.find_command("kill")->matches({"kill"}), IsEmpty());
}

TEST_F(Cmd_entity, flag_completion_offers_names_in_table_order_with_a_trailing_space) {
  EXPECT_THAT(
      cmd.command_matches("flag 12 ig"),
      ElementsAre("flag 12 ignore_player ", "flag 12 ignore_master ", "flag 12 ignore_bullet ",
                  "flag 12 ignore_self_type ", "flag 12 ignore_bound ", "flag 12 ignore_scatter ",
                  "flag 12 ignore_enemy "));
  // Built from the flag table itself, so the expected offers follow when a flag is added. Every
  // offer repeats the uid word as typed and ends with a space, ready for the value.
  Strs all;
  for (const Entity_flag_name& named : entity_flag_names)
    all.push_back("flag u " + Str(named.name) + ' ');
  EXPECT_EQ(cmd.command_matches("flag u"), all);
  EXPECT_EQ(cmd.command_matches("flag u live 1"), all);
  // No flag starts with "Live" in this case, so the command has no offer and the console falls
  // back to command names that begin with "flag".
  EXPECT_THAT(cmd.command_matches("flag u Live"), ElementsAre("flag ", "flags "));
  EXPECT_THAT(cmd.find_command("flag")->matches({"flag"}), IsEmpty());
}

// Offers come sorted by name because nlohmann::json keeps object keys in order, so "boom" is first
// here though it is written last in entity_types.
TEST_F(Cmd_entity, spawn_completion_reads_the_entities_file_on_every_request) {
  EXPECT_THAT(cmd.command_matches("spawn"),
              ElementsAre("spawn boom", "spawn enemy.cosmic", "spawn enemy.tutorial", "spawn rock",
                          "spawn spark"));
  EXPECT_THAT(cmd.command_matches("spawn enemy"),
              ElementsAre("spawn enemy.cosmic", "spawn enemy.tutorial"));
  EXPECT_THAT(cmd.find_command("spawn")->matches({"spawn", "enemy", "5"}), IsEmpty());
  // The manager still holds the types registered before. Offering just "enemy.new" shows that
  // completion goes by the file and not by those types.
  dir.write("resources/scripts/gameplay/entities.json", R"({"enemy.new": {}})");
  EXPECT_THAT(cmd.command_matches("spawn e"), ElementsAre("spawn enemy.new"));
  // The first text is broken JSON, the second valid JSON that is no object. Both give an empty
  // offer instead of an error.
  for (const Str broken : {"{", "[1, 2]"}) {
    dir.write("resources/scripts/gameplay/entities.json", broken);
    EXPECT_THAT(cmd.find_command("spawn")->matches({"spawn", "e"}), IsEmpty()) << broken;
  }
}

// Twelve entities make uids of two digits, so the prefix "1" has to match 1, 10, 11 and 12. The
// expected order is that of the list, where 3 comes before 10, and not that of sorted text.
TEST_F(Cmd_entity, kill_completion_offers_the_live_uids_in_list_order) {
  for (int i = 0; i < 12; ++i)
    spawned("spark");
  run("kill 2");
  tick();
  Strs all;
  for (int uid = 1; uid <= 12; ++uid)
    if (uid != 2)
      all.push_back("kill " + std::to_string(uid));
  EXPECT_EQ(cmd.command_matches("kill"), all);
  EXPECT_THAT(cmd.command_matches("kill 1"),
              ElementsAre("kill 1", "kill 10", "kill 11", "kill 12"));
  EXPECT_THAT(cmd.find_command("kill")->matches({"kill", "1", "2"}), IsEmpty());
}

// Compared without regard to order, so the set of names is fixed but not their sequence.
TEST_F(Cmd_entity, collider_completion_offers_the_seven_resolvers) {
  EXPECT_THAT(cmd.command_matches("collider exp"),
              UnorderedElementsAre("collider experimental", "collider experimental-2"));
  EXPECT_THAT(cmd.command_matches("collider"),
              UnorderedElementsAre("collider empty", "collider simple", "collider experimental",
                                   "collider experimental-2", "collider qtree", "collider grid",
                                   "collider 2d-tree"));
}

TEST_F(Cmd_entity, script_instant_ticks_the_manager_after_every_line) {
  const Str path = dir.write("spawn.txt", "spawn enemy.cosmic 100 100\nlives\nhp u\n");
  run("script_instant " + path);
  // The file is carried out by the queued task, so its messages appear here and not in the run()
  // above.
  const Strs shown = step();
  // The messages are a start line, one for each of the three script lines and an end line, so
  // index 2 is the answer to "lives". Typed by hand without a tick it would be 0.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[2], "активных объектов: 1");
  EXPECT_EQ(shown[3], "у объекта \"enemy.cosmic\" HP = 30");

  // With the manager gone, the script must still run and report the error. The ending is compared
  // because the report puts the command and the location in front of it.
  ryx::entity_mgr.reset();
  run("script_instant " + path);
  EXPECT_THAT(step(), Contains(EndsWith(no_manager)));
}

TEST_F(Cmd_entity, the_statistics_count_the_live_entities_and_the_list_capacity) {
  spawned("spark");
  spawned("spark");
  spawned("spark");
  run("kill 2");
  Seconds time = 100;
  // Replaces the saver's clock with one the test moves by hand. The lambda holds the local
  // variable time by reference, so it must be taken out again before the test ends.
  Task_state_saver::now = [&time] {
    return Task_state_saver::Clock::time_point(
        std::chrono::duration_cast<Task_state_saver::Clock::duration>(
            std::chrono::duration<double>(time)));
  };
  const Str path = dir.path("stats.txt");
  run("stats " + path + " 10 1");
  // The sample interval is one second, so each advance by 1 followed by step() gives one more row.
  time += 1;
  step();
  ryx::entity_mgr.reset();
  time += 1;
  step();
  run("stats_end");
  // The saver is destroyed before its clock changes back, and both happen before the ASSERT below,
  // which could leave the test early.
  ryx::state_saver.reset();
  Task_state_saver::now = Task_state_saver::Clock::now;
  const Strs rows = split_nonempty(dir.read("stats.txt"), '\n');
  ASSERT_EQ(rows.size(), 3u);
  // Of three sparks one was killed, which leaves 2 live ones next to a list capacity of 4000. The
  // next row, taken without a manager, holds zeros for both.
  EXPECT_THAT(rows[1], EndsWith("|2|4000|"));
  EXPECT_THAT(rows[2], EndsWith("|0|0|"));
}

// The game's own entity types, from the built archive.
class Cmd_entity_game_types : public Console_test {
protected:
  Game_dir dir;

  // The archive is opened before the entities are installed, since their types come from it.
  Cmd_entity_game_types() {
    dir.open_built_assets();
    install_game_entities();
    ryx::collider_autoopt = false;
  }
};

TEST_F(Cmd_entity_game_types, an_enemy_is_spawned_and_found_by_its_name) {
  EXPECT_THAT(
      cmd.command_matches("spawn enemy.cos"),
      ElementsAre("spawn enemy.cosmic", "spawn enemy.cosmic.hunter", "spawn enemy.cosmic.waiter"));
  EXPECT_THAT(run("spawn enemy.cosmic 200 150"),
              ElementsAre("entity \"enemy.cosmic\" spawned at {200.00, 150.00} uid: 1"));
  // This fixture has no tick() of its own, so the manager is updated directly to list the entity
  // before "u" is looked up.
  ryx::entity_mgr->update(ryx::target_tick_time);
  const Strs flags = run("flags u");
  ASSERT_GE(flags.size(), 3u);
  EXPECT_EQ(flags[1], "* live");
  EXPECT_EQ(flags[2], "* collidable");
  EXPECT_THAT(run("hp u"), ElementsAre("у объекта \"enemy.cosmic\" HP = 150"));
  EXPECT_THAT(run("kill u"), ElementsAre("killed entity \"enemy.cosmic\" uid: 1"));
}

// Each entry is tried on an empty status, where setting it must give that one bit, and on a full
// one, where clearing it must take away that one bit. An entry wired to a neighbour's bit would
// fail both.
TEST(Entity_flag_table, each_entry_reads_and_writes_its_own_bit_alone) {
  // The row order matters too, because flags and the completion of flag show names in this order.
  // The bits 5, 9 and 25 have no entry.
  const std::pair<Cstr, int> expected[]{
      {"live", 0},
      {"collidable", 1},
      {"collided", 2},
      {"killme", 3},
      {"removeme", 4},
      {"kill_by_end_anim", 6},
      {"kill_by_end_frame", 7},
      {"kill_by_timeout", 8},
      {"is_bullet", 10},
      {"is_enemy", 11},
      {"is_player", 12},
      {"end_anim", 13},
      {"end_frame", 14},
      {"layer_up", 15},
      {"rnd_frame", 16},
      {"rnd_deg", 17},
      {"rnd_deg_evr_frame", 18},
      {"stop_anim", 19},
      {"ignore_player", 20},
      {"ignore_master", 21},
      {"out_of_screen", 39},
      {"ignore_bullet", 22},
      {"ignore_self_type", 23},
      {"ignore_bound", 24},
      {"fixed_deg", 28},
      {"return_back", 29},
      {"goto_prev_frame", 30},
      {"no_motion_interp", 36},
      {"ignore_scatter", 26},
      {"ignore_enemy", 27},
      {"disable_contour", 31},
      {"disable_heat_distort", 32},
      {"disable_light", 33},
      {"no_restart_anim", 37},
      {"disable_render", 34},
      {"no_sound", 38},
      {"disable_motion", 35},
  };
  // Fatal, because the loop below indexes the table by the length of this list.
  ASSERT_EQ(g_entity_flags.size(), std::size(expected));
  Entity_status all;
  // Fills every bit of the status, including those without a name, so a write that spills into an
  // unnamed bit is noticed as well.
  for (std::size_t bit = 0; bit < Entity_status::bit_count; ++bit)
    all.set(static_cast<Entity_flag>(bit));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& [name, bit] = expected[i];
    cr<Entity_flag_entry> entry = g_entity_flags[i];
    EXPECT_EQ(entry.name, name);
    const auto flag = static_cast<Entity_flag>(bit);
    Entity_status only, all_but;
    only.set(flag);
    all_but = all;
    all_but.clear(flag);

    Entity_status status;
    entry.set(status, true);
    EXPECT_EQ(status, only) << name;
    EXPECT_TRUE(entry.get(status)) << name;
    status = all;
    entry.set(status, false);
    EXPECT_EQ(status, all_but) << name;
    EXPECT_FALSE(entry.get(status)) << name;
    // Setting the bit again must bring back the full status, which shows that the clearing lost
    // nothing else.
    entry.set(status, true);
    EXPECT_EQ(status, all) << name;
  }
}

} // namespace
