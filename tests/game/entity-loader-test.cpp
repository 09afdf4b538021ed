/*
 * Writes entity types as JSON into a scratch game folder, registers them with the global manager
 * and checks the entities made from them. A test passes its types to register_types, asks make for
 * an entity by name and steps the manager with tick; make has nothing to build from until types
 * are registered. Animations belong in ryx::anim_mgr before registration, as their names are
 * looked up there and not when an entity is made. The last test leaves the scratch types aside and
 * runs the game's own type file against the built assets.
 */
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "entity-support.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/loader/loader-table.hpp"
#include "game/entity/particle.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using enum Entity_flag;
using nlohmann::json;

// Gives each test a new animation manager and entity manager, so types, uids and dead entities do
// not carry over. "dot" is a one-pixel picture, "steps" four frames of 0.1 s for tests that need a
// choice of frames.
struct Loader_test : testing::Test {
  Game_dir dir;

  Loader_test() {
    reset_anim_mgr();
    ryx::anim_mgr->add_anim("dot", picture_anim("test/dot.png", {{200}}));
    ryx::anim_mgr->add_anim("steps", timed_anim({0.1f, 0.1f, 0.1f, 0.1f}));
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::collider_autoopt = false;
  }

  // Overwrites the whole type file, then has the manager read it. Tests may call it repeatedly: a
  // later definition of the same name replaces the earlier one.
  void register_types(cr<json> types) const {
    dir.write("resources/scripts/gameplay/entities.json", types.dump());
    manager().register_types();
  }
  static Entity_mgr& manager() { return *ryx::entity_mgr; }
  static Entity* make(cr<Str> name, Entity* master = nullptr, Vec pos = {}) {
    return manager().make_entity(master, name, pos);
  }
  // One step is about 0.0042 s; the lifetimes below are counted in these steps.
  static void tick() { manager().update(1.0 / 240); }
};

TEST_F(Loader_test, the_type_table_holds_the_twelve_loaders_in_order) {
  Strs types;
  for (cr<Entity_loader_maker> maker : entity_loader_makers())
    types.push_back(maker.type);
  // ElementsAre compares positions too, so a loader added or moved in the table has to be added or
  // moved here.
  EXPECT_THAT(types, ElementsAre("explosion", "bonus", "bullet", "particle", "enemy.illaen",
                                 "enemy.cosmic.hunter", "enemy.cosmic.waiter", "enemy.cosmic",
                                 "enemy.tutorial", "snake.head", "snake.tail", "player.boo.dark"));
}

TEST_F(Loader_test, members_the_loaders_cannot_use_stop_the_registration) {
  struct Case {
    json member;
    Strs parts;
  };
  // Each case pairs a broken member with pieces of the expected error, listed in the order they
  // appear in the text. A member without a type is reported as "error type". A plain name is not
  // enough for "animation", which has to be an object, and a heat_distort without "flags" is
  // refused.
  const Case cases[]{
      {{{"type", "laser"}},
       {"entities.json", "\"bad\"", "тип загрузчика объекта \"laser\" не зарегистрирован\n",
        "unordered_map::at"}},
      {{{"hp", 3}}, {"\"bad\"", "тип загрузчика объекта \"error type\" не зарегистрирован"}},
      {{{"type", "bullet"}, {"animation", "dot"}}, {"\"bad\"", "cannot use value() with string"}},
      {{{"type", "bullet"}, {"hp", "many"}}, {"\"bad\"", "type must be number, but is string"}},
      {{{"type", "particle"}, {"animation", {{"name", "dot"}, {"blend_f", "blend_sparkle"}}}},
       {"\"bad\"", "blend_sparkle"}},
      {{{"type", "explosion"}, {"heat_distort", {{"radius", 3}}}}, {"\"bad\"", "flags"}},
      {json(7), {"\"bad\"", "cannot use value() with number"}},
  };
  for (const Case& c : cases) {
    const Str error = error_of([&] {
      register_types({{"good", {{"type", "bonus"}}}, {"bad", c.member}});
    });
    EXPECT_TRUE(has_in_order(error, c.parts)) << c.member.dump();
  }
  // The top level has to be an object of named members; for an array the error still names the
  // file.
  EXPECT_THAT(error_of([&] { register_types(json::array()); }), HasSubstr("entities.json"));
}

TEST_F(Loader_test, animation_settings_log_what_they_lack) {
  dir.write("resources/scripts/gameplay/animation.json", R"({"animations": {}})");
  Log_capture log;
  register_types({{"empty", {{"type", "particle"}, {"animation", json::object()}}},
                  {"ghost", {{"type", "particle"}, {"animation", {{"name", "ghost"}}}}}});
  // Both messages are logged by the registration, before an entity is made. A missing animation is
  // no error: "ghost" can still be made and simply has a null animation.
  EXPECT_EQ(log.count("пустая нода с анимацией, выход из функции"), 1);
  EXPECT_EQ(log.count("нет анимации с именем\"ghost\""), 1);
  Entity* ghost = make("ghost");
  EXPECT_EQ(ghost->anim.m_anim, nullptr);
}

TEST_F(Loader_test, the_speed_scale_is_the_lower_end_for_empty_ranges_and_stays_in_0_to_30) {
  // The expected values are exact because no case leaves room for chance. {5, 1} is empty and
  // gives its lower end, whatever is drawn from {-3, -1} is raised to 0, whatever is drawn from
  // {40, 50} is cut to 30, and an empty array leaves the scale at 1.
  const std::pair<json, real> cases[]{{{2, 2}, 2}, {{5, 1}, 5},    {{-3, -1}, 0},
                                      {{1}, 1},    {{40, 50}, 30}, {json::array(), 1}};
  for (const auto& [range, scale] : cases) {
    register_types(
        {{"p",
          {{"type", "particle"}, {"animation", {{"name", "dot"}, {"anim_speed_scale", range}}}}}});
    EXPECT_EQ(make("p")->anim.speed_scale, scale) << range.dump();
  }
  register_types(
      {{"p",
        {{"type", "particle"}, {"animation", {{"name", "dot"}, {"anim_speed_scale", {1, 3}}}}}}});
  // With a real range the scale is random and the upper end is excluded: 1 may come out, 3 may
  // not.
  const real scale = make("p")->anim.speed_scale;
  EXPECT_TRUE(scale >= 1 && scale < 3) << scale;
}

TEST_F(Loader_test, animation_settings_set_the_state_and_flags) {
  register_types({{"p",
                   {{"type", "particle"},
                    {"animation",
                     {{"name", "steps"},
                      {"blend_f", "blend_max"},
                      {"default_deg", -90},
                      {"layer_up", true},
                      {"fixed_deg", true},
                      {"return_back", true},
                      {"disable_motion", true},
                      {"ignore_scatter", true}}}}}});
  Entity* p = make("p");
  EXPECT_EQ(p->anim.m_anim, ryx::anim_mgr->find_anim("steps").get());
  EXPECT_EQ(p->anim.blend_f, &blend_max);
  // Angles are brought into the range from 0 to 360: -90 + 360 = 270.
  EXPECT_EQ(p->anim.default_deg, 270);
  for (Entity_flag flag : {layer_up, fixed_deg, return_back, disable_motion, ignore_scatter})
    EXPECT_TRUE(p->status.get(flag)) << static_cast<int>(flag);
  register_types(
      {{"r",
        {{"type", "particle"}, {"animation", {{"name", "steps"}, {"rand_cur_frame", true}}}}}});
  std::set<std::uint64_t> frames;
  // With even odds among four frames, 100 draws miss one of them with a chance of about 4 ×
  // 0.75^100, or 1e-12. The exact comparison below also catches an index past the last frame.
  for (int i = 0; i < 100; ++i)
    frames.insert(make("r")->anim.frame);
  EXPECT_EQ(frames, (std::set<std::uint64_t>{0, 1, 2, 3}));
}

TEST_F(Loader_test, particles_die_by_timeout_only_with_a_lifetime) {
  register_types({{"forever", {{"type", "particle"}, {"lifetime", 0}}},
                  {"short", {{"type", "particle"}, {"lifetime", 0.01}, {"force", 2}}}});
  Entity* forever = make("forever");
  auto* brief = static_cast<Particle*>(make("short"));
  EXPECT_FALSE(forever->status.get(kill_by_timeout));
  EXPECT_TRUE(brief->status.get(kill_by_timeout));
  // The force of 2 arrives as a slowdown 60 times as large.
  EXPECT_EQ(brief->phys.slowdown, 120);
  // The lifetime of 0.01 s lies between two steps (0.0083 s) and three (0.0125 s). The particle
  // outlives the step in which its time runs out and dies in the one after, the fourth.
  for (int i = 0; i < 2; ++i)
    tick();
  EXPECT_TRUE(brief->status.get(live)); // 0.0083 s
  tick();
  EXPECT_TRUE(brief->status.get(live)); // the lifetime ran out in this tick
  tick();
  EXPECT_FALSE(brief->status.get(live));
  EXPECT_TRUE(brief->status.get(killme));
  EXPECT_TRUE(forever->status.get(live));
  // Without a lifetime there is no time left to count, so the flag alone decides: once set by
  // hand, it ends the particle in the next step.
  forever->status.set(kill_by_timeout);
  tick();
  EXPECT_FALSE(forever->status.get(live));
}

TEST_F(Loader_test, bullets_take_their_masters_motion_and_ignore_it_by_default) {
  register_types({{"b", {{"type", "bullet"}, {"hp", 3}, {"dmg", 9}, {"ignore_bullet", true}}},
                  {"friendly", {{"type", "bullet"}, {"ignore_master", false}}}});
  Collidable master;
  master.phys.deg = 370;
  master.phys.speed = -6;
  auto* bullet = static_cast<Collidable*>(make("b", &master, {4, 5}));
  EXPECT_EQ(bullet->master, &master);
  EXPECT_EQ(bullet->phys.pos, Vec(4, 5));
  // The negative speed is turned into a positive one by reversing the heading: 370 + 180 = 550,
  // less 360 is 190.
  EXPECT_EQ(bullet->phys.speed, 6);
  EXPECT_FLOAT_EQ(bullet->phys.deg, 190);
  EXPECT_EQ(bullet->hp, 3);
  EXPECT_EQ(bullet->dmg, 9);
  for (Entity_flag flag : {is_bullet, ignore_master, ignore_bullet, live})
    EXPECT_TRUE(bullet->status.get(flag));
  // A bullet ignores its master unless its type says otherwise; "b" above leaves the setting out
  // and has the flag.
  EXPECT_FALSE(make("friendly")->status.get(ignore_master));
}

TEST_F(Loader_test, a_killed_bullet_makes_its_explosion_and_its_fragments) {
  // The types form a chain: killing "b" sets off "boom", whose fragments are picked from "spark"
  // and "nothing". The latter is an explosion without names, so a pick of it adds no entity and
  // the number of sparks can fall below particle_count.
  register_types({{"b", {{"type", "bullet"}, {"hp", 1}, {"explosion", "boom"}}},
                  {"spark", {{"type", "particle"}, {"animation", {{"name", "dot"}}}}},
                  {"boom",
                   {{"type", "explosion"},
                    {"particle_count", 6},
                    {"particles_range", 1},
                    {"range", 30},
                    {"power", 2},
                    {"names", {"spark", "nothing"}},
                    {"animation", {{"layer_up", true}}},
                    {"heat_distort", {{"max_duration", 1}, {"flags", json::object()}}}}},
                  {"nothing", {{"type", "explosion"}, {"animation", json::object()}}}});
  Entity* bullet = make("b", nullptr, {100, 100});
  tick();
  // A kill by hand takes both steps, clearing live and setting killme; the kill pass of the next
  // tick then runs the callbacks.
  bullet->status.clear(live);
  bullet->status.set(killme);
  tick(); // killed: the explosion makes its fragments, each one tick later in the list
  std::vector<Entity*> fragments;
  tick();
  for (Entity* entity : manager().entities())
    if (entity->name == "spark")
      fragments.push_back(entity);
  EXPECT_GE(fragments.size(), 1u);
  EXPECT_LE(fragments.size(), 6u);
  const Heat_distort* first_heat = nullptr;
  for (Entity* fragment : fragments) {
    // The explosion is no entity itself, so its fragments have the killed bullet as their master.
    // The flags and the heat distortion come from the settings of "boom", not from "spark".
    EXPECT_EQ(fragment->master, bullet);
    EXPECT_TRUE(fragment->status.get(layer_up));
    EXPECT_TRUE(fragment->status.get(ignore_master));
    EXPECT_TRUE(fragment->status.get(ignore_self_type));
    EXPECT_LT(fragment->phys.speed, 60 * 6.5f);
    ASSERT_TRUE(fragment->heat_distort);
    // Holds the pointer of the fragment before, despite its name. Each fragment needs its own
    // Heat_distort because an entity's update counts the duration down; a shared one would run
    // down several times per tick.
    EXPECT_NE(fragment->heat_distort.get(), first_heat);
    first_heat = fragment->heat_distort.get();
  }
}

TEST_F(Loader_test, an_explosion_without_names_or_animation_makes_nothing) {
  register_types(
      {{"dud", {{"type", "explosion"}, {"particle_count", 3}, {"range", 5}, {"power", 1}}},
       {"bonus", {{"type", "bonus"}}}});
  // Null is the normal result for an explosion, so callers of make_entity have to expect it.
  EXPECT_EQ(make("dud"), nullptr);
  tick();
  EXPECT_TRUE(manager().entities().empty());
  // A bonus passes the registration and fails only when it is made.
  EXPECT_EQ(error_of([] { make("bonus"); }), "нужна реализация");
}

TEST_F(Loader_test, dead_entities_are_reused_by_their_own_class_after_the_kill_pass) {
  register_types({{"b", {{"type", "bullet"}}}, {"p", {{"type", "particle"}}}});
  Entity* bullet = make("b");
  Entity* particle = make("p");
  tick();
  const std::uint16_t old_uid = bullet->uid;
  bullet->status.clear(live);
  bullet->status.set(killme);
  // Left behind on purpose: a reused bullet must not run the callbacks of its former life.
  bullet->kill_cbs.push_back([](Entity&) {});
  Entity* early = make("b"); // before the kill pass: new memory
  EXPECT_NE(early, bullet);
  particle->status.clear(live);
  // Removal without a kill frees the memory for reuse just as well.
  particle->status.set(removeme);
  tick();
  EXPECT_TRUE(bullet->status.get(removed));
  Entity* reused = make("b");
  EXPECT_EQ(reused, bullet);
  // The address is the same but the uid is new, so a kept pointer does not tell whether it still
  // means the same entity, while the uid does.
  EXPECT_NE(reused->uid, old_uid);
  EXPECT_TRUE(reused->kill_cbs.empty());
  EXPECT_TRUE(reused->status.get(live));
  EXPECT_FALSE(reused->status.get(removed));
  // The first bullet is in use again, so the particle is the one dead entity at hand. It is passed
  // over here and taken by the next "p".
  EXPECT_NE(make("b"), particle); // a dead particle is no bullet
  EXPECT_EQ(make("p"), particle);
}

TEST_F(Loader_test, a_player_is_never_rebuilt_as_something_else) {
  register_types({{"b", {{"type", "bullet"}}}});
  Player* player = manager().new_entity<Player>();
  tick();
  // The same steps made the particle above reusable, so what protects the player here is its
  // class.
  player->status.clear(live);
  player->status.set(removeme);
  tick();
  EXPECT_NE(make("b"), player);
}

TEST(Game_entity_types, every_member_but_the_bonus_can_be_made) {
  Game_dir dir;
  dir.open_built_assets();
  install_game_entities();
  const json types = load_json_from_res(Entity_mgr::types_file);
  int made = 0;
  for (const auto& [name, member] : types.items()) {
    const Str type = member.at("type");
    // Making a bonus throws and would end the test.
    if (type == "bonus")
      continue;
    Entity* entity = ryx::entity_mgr->make_entity(nullptr, name, {256, 192});
    EXPECT_EQ(entity == nullptr, type == "explosion") << name;
    // A failed EXPECT does not stop the test, so the null check keeps the next line from following
    // a null pointer.
    if (entity && type != "explosion") {
      EXPECT_NE(entity->anim.m_anim, nullptr) << name;
      ++made;
    }
  }
  EXPECT_GE(made, 16);
  std::set<Str> used;
  for (const auto& [name, member] : types.items())
    used.insert(member.at("type").get<Str>());
  // Comparing the counts is enough, since a type missing from the loader table would have stopped
  // the registration.
  EXPECT_EQ(used.size(), entity_loader_makers().size()); // the file uses every type
  // The update can read the clock hook to time the collisions, and an empty hook throws; a
  // constant clock will do here.
  ryx::get_time = [] { return 0.0; };
  // Runs one second of game time and passes if nothing throws.
  for (int i = 0; i < 240; ++i)
    ryx::entity_mgr->update(1.0 / 240);
}

} // namespace
