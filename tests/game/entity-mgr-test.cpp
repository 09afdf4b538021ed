/*
 * Drives the entity manager through the life of its entities and through the work it does once per
 * update. An entity that was just made waits outside the list, joins it at the next update, and
 * leaves through the kill pass after its status bits were marked. Most tests write types, register
 * them, make entities, set bits by hand and then tick. The manager, clock hook and animation
 * manager are globals which the fixture replaces for each test. A Player announces itself to the
 * manager on construction, so declaring one is enough to change how scatters and targets behave.
 */
#include "game/entity/entity-mgr.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/anim-reader.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/window/hooks.hpp"
#include "entity-support.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/camera.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using enum Entity_flag;
using nlohmann::json;

// Counts its living instances in an int owned by the test, which has to outlive the pool. The
// constructor's parameter hides the member, but both refer to the same int.
struct Counted {
  int& alive;
  explicit Counted(int& alive) : alive(alive) { ++alive; }
  ~Counted() { --alive; }
};

TEST(Entity_mgr, clear_keeps_pooled_entities_and_destruction_ends_them) {
  int alive = 0;
  auto manager = std::make_unique<Entity_mgr>();
  manager->entity_pool().new_object<Counted>(alive);
  manager->entity_pool().new_object<Counted>(alive);
  Log_capture log;
  // Clearing leaves pooled objects alive, so pointers to them stay readable. The destructor clears
  // once more, hence the second log entry, and the objects end with the pool.
  manager->clear();
  EXPECT_EQ(log.count("Entity_mgr.clear"), 1);
  EXPECT_EQ(alive, 2);
  manager.reset();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(log.count("Entity_mgr.clear"), 2);
}

TEST(Entity_mgr, animations_keep_their_shapes_after_a_level_and_a_game_end) {
  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  reset_anim_mgr();
  // JSON objects keep their keys sorted, so "a" becomes point 0 and "b" point 1.
  const nlohmann::json points{{"a", {3, 0}}, {"b", {0, 4}}};
  ryx::anim_mgr->add_anim("rock",
                          read_anim({{"hitbox", {{"polygons", {{"p", {{"points", points}}}}}}}}));
  const Shared<Anim> rock = ryx::anim_mgr->find_anim("rock");

  // First the end of a level, then the end of the game. The shape has to survive both, and a
  // rotated hitbox must still be available with no manager left.
  ryx::entity_mgr->clear();
  ryx::entity_mgr.reset();
  ASSERT_TRUE(rock->hitbox);
  EXPECT_EQ(rock->hitbox->polygons.at(0).points.at(1), Vec(0, 4));
  ASSERT_NE(rock->get_hitbox(90), nullptr);
  // Half the distance between the two points: √(3² + 4²) / 2 = 2.5. Turning by 90 degrees does not
  // change it.
  EXPECT_NEAR(rock->get_hitbox(90)->radius, 2.5f, 1e-5);
}

// A manager with entity types written into a scratch game folder; "dot" is a one-pixel
// animation without a hitbox, "box" a square hitbox.
struct Manager_test : testing::Test {
  Game_dir dir;
  double now = 0;

  Manager_test() {
    reset_anim_mgr();
    ryx::anim_mgr->add_anim("dot", picture_anim("test/dot.png", {{200}}));
    ryx::anim_mgr->add_anim("box", square_hitbox_anim(3));
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    // The clock reads a member, so time stands still unless a test moves it.
    ryx::get_time = [this] { return now; };
    ryx::collider_autoopt = false;
  }

  // Only writes the file. Registration is a separate call, which lets a test change the file
  // behind the manager's back.
  void write_types(cr<json> types) const {
    dir.write("resources/scripts/gameplay/entities.json", types.dump());
  }
  static Entity_mgr& manager() { return *ryx::entity_mgr; }
  static void tick() { manager().update(1.0 / 240); }
  // Compares addresses without reading the entity. An entity waiting for the next tick is not
  // found.
  static bool listed(const Entity* entity) {
    return std::ranges::find(manager().entities(), entity) != manager().entities().end();
  }
};

const json particle_type{{"type", "particle"}, {"animation", {{"name", "dot"}}}};

TEST_F(Manager_test, making_needs_registered_types) {
  EXPECT_EQ(error_of([] { manager().make_entity(nullptr, "spark", {}); }),
            "вызови register_types для заполнения m_entity_loaders");
  // A file without types leaves the loaders as empty as no registration at all, and the error is
  // the same.
  write_types(json::object());
  manager().register_types();
  EXPECT_EQ(error_of([] { manager().make_entity(nullptr, "spark", {}); }),
            "вызови register_types для заполнения m_entity_loaders");
}

TEST_F(Manager_test, a_name_registered_later_is_read_from_the_file_again) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  write_types({{"spark", particle_type}, {"late", particle_type}});
  // "late" was not there at registration, so the manager has to go back to the file. A name the
  // file lacks as well ends in an error that quotes it.
  Entity* late = manager().make_entity(nullptr, "late", {1, 2});
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->name, "late");
  EXPECT_EQ(late->phys.pos, Vec(1, 2));
  EXPECT_THAT(error_of([] { manager().make_entity(nullptr, "ghost", {}); }),
              HasSubstr("\"ghost\""));
}

TEST_F(Manager_test, entities_made_in_a_tick_join_the_list_at_the_next) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  Entity* first = manager().make_entity(nullptr, "spark", {10, 10});
  Entity* child = nullptr;
  // Makes an entity in the middle of the kill pass, while the manager is walking its list. The new
  // one must wait for the next tick, or the list would change under the loop.
  first->kill_cbs.push_back([&](Entity& e) { child = manager().make_entity(&e, "spark", {}); });
  EXPECT_FALSE(listed(first));
  tick();
  EXPECT_TRUE(listed(first));
  first->status.set(killme);
  tick(); // the kill pass makes the child
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(listed(child));
  tick();
  EXPECT_TRUE(listed(child));
  EXPECT_EQ(child->master, first);
}

TEST_F(Manager_test, strays_far_outside_are_removed_without_being_killed) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  // The limits lie 1000 pixels outside the 512 × 384 canvas and are inclusive: 512 + 1000 = 1512,
  // 384 + 1000 = 1384, and -1000 on the near sides.
  const std::pair<Vec, bool> cases[]{{{1512, 100}, true},
                                     {{1511.9f, 100}, false},
                                     {{-1000, 100}, true},
                                     {{100, 1384}, true},
                                     {{100, -999.9f}, false}};
  std::vector<std::pair<Entity*, bool>> made;
  int kills = 0;
  for (const auto& [pos, removed_now] : cases) {
    Entity* entity = manager().make_entity(nullptr, "spark", pos);
    entity->status.set(disable_motion);
    entity->kill_cbs.push_back([&](Entity&) { ++kills; });
    made.emplace_back(entity, removed_now);
  }
  Entity* bound = manager().make_entity(nullptr, "spark", {1e6f, 1e6f});
  bound->status.set(ignore_bound);
  // This tick marks the strays with removeme; the removal itself follows in the kill pass of the
  // next one.
  tick();
  for (const auto& [entity, removed_now] : made) {
    EXPECT_EQ(entity->status.get(removeme), removed_now) << entity->phys.pos.x;
    EXPECT_FALSE(entity->status.get(killme));
  }
  tick();
  for (const auto& [entity, removed_now] : made)
    EXPECT_EQ(entity->status.get(removed), removed_now) << entity->phys.pos.x;
  EXPECT_EQ(kills, 0);
  EXPECT_TRUE(bound->status.get(live));
}

TEST_F(Manager_test, the_kill_pass_runs_kill_and_removal_as_marked) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  Strs calls;
  // The label is captured by value because it is gone when the callbacks run; the list of calls is
  // shared by reference.
  const auto watched = [&](Cstr label) {
    Entity* entity = manager().make_entity(nullptr, "spark", {50, 50});
    entity->kill_cbs.push_back([&calls, label](Entity&) { calls.push_back(Str(label) + " kill"); });
    entity->remove_cbs.push_back(
        [&calls, label](Entity&) { calls.push_back(Str(label) + " remove"); });
    return entity;
  };
  Entity* both = watched("both");
  Entity* removal = watched("removal");
  Entity* ended = watched("ended");
  tick();
  both->status.set(killme);
  both->status.set(removeme);
  removal->status.set(removeme);
  // The end of the frame is set by hand, since the one frame of "dot" lasts a second, or 240
  // ticks.
  ended->status.set(kill_by_end_frame);
  ended->status.set(end_frame);
  tick();
  // The calls follow the order of the list, and for one entity the kill comes before the removal.
  // A finished frame leads to both, removeme alone to no kill: 2 + 1 + 2 = 5 calls.
  EXPECT_THAT(calls, ElementsAre("both kill", "both remove", "removal remove", "ended kill",
                                 "ended remove"));
  EXPECT_FALSE(ended->status.get(live));
  tick();
  EXPECT_EQ(calls.size(), 5u); // removed entities are skipped from then on
}

TEST_F(Manager_test, scatters_need_a_player_and_a_positive_range_and_power) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  Entity* pushed = manager().make_entity(nullptr, "spark", {100, 100});
  tick();
  manager().add_scatter({.centre = {90, 100}, .range = 50, .power = 100});
  tick(); // no player: dropped
  EXPECT_EQ(pushed->phys.speed, 0);
  Player player;
  player.phys.pos = {400, 300};
  // Shows that the scatter was dropped and not kept back until a player appeared.
  tick();
  EXPECT_EQ(pushed->phys.speed, 0);
  for (const Scatter& useless : {Scatter{.centre = {90, 100}, .range = 0, .power = 100},
                                 Scatter{.centre = {90, 100}, .range = 50, .power = -1}})
    manager().add_scatter(useless);
  tick();
  EXPECT_EQ(pushed->phys.speed, 0);
  manager().add_scatter({.centre = {90, 100}, .range = 50, .power = 100});
  tick();
  // The entity is 10 pixels from the centre, a fifth of the range, and gets the matching share of
  // the power: 100 × (1 - 10 / 50) = 80.
  EXPECT_NEAR(pushed->phys.speed, 80, 1e-3);
}

TEST_F(Manager_test, clear_forgets_everything_and_uids_start_again) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  Entity* listed_one = manager().make_entity(nullptr, "spark", {});
  tick();
  const std::uint16_t uid = listed_one->uid;
  EXPECT_EQ(manager().find_entity(uid), listed_one);
  Entity* pending = manager().make_entity(nullptr, "spark", {});
  EXPECT_EQ(manager().find_entity(pending->uid), nullptr); // joins at the next tick
  // Unlike find_entity, this lookup also covers entities that have not joined the list yet.
  EXPECT_EQ(manager().find_entity_or_new(pending->uid), pending);
  EXPECT_EQ(manager().find_entity_or_new(uid), listed_one);
  // Set a collider and a player, so that the clear has something to forget.
  manager().set_collider(std::make_shared<Collider_simple>());
  Player player;
  manager().clear();
  EXPECT_EQ(manager().find_entity(uid), nullptr);
  EXPECT_EQ(manager().player(), nullptr);
  EXPECT_EQ(manager().collider(), nullptr);
  tick(); // the entity made before the clear does not join the next level
  EXPECT_FALSE(listed(pending));
  EXPECT_TRUE(manager().entities().empty());
  // Uids are not unique across a clear: 1 is given out again, so a uid kept from before may name
  // another entity. The types stay registered, or this call would throw.
  EXPECT_EQ(manager().make_entity(nullptr, "spark", {})->uid, 1);
}

TEST_F(Manager_test, the_resolve_is_timed_with_the_clock_hook) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  tick();
  // Without a collider there is nothing to time.
  EXPECT_EQ(manager().collision_time(), 0);
  manager().set_collider(std::make_shared<Collider_simple>());
  // Each reading moves the clock by 0.25 s, so a result of 0.25 means two readings in a row, one
  // before and one after the resolve.
  ryx::get_time = [this] { return now += 0.25; };
  tick();
  EXPECT_EQ(manager().collision_time(), 0.25);
  // An empty hook is not skipped; calling it throws.
  ryx::get_time = nullptr;
  EXPECT_THROW(tick(), std::bad_function_call);
}

TEST_F(Manager_test, the_target_is_the_player_or_a_random_point_of_the_canvas) {
  for (int i = 0; i < 50; ++i) {
    const Vec target = manager().target_pos();
    EXPECT_TRUE(target.x >= 0 && target.x < 512 && target.y >= 0 && target.y < 384);
  }
  // A canvas without width leaves no range to draw from, and the result is 0.
  graphic::width = 0;
  EXPECT_EQ(manager().target_pos().x, 0);
  Player player;
  player.phys.pos = {7, 9};
  EXPECT_EQ(manager().target_pos(), Vec(7, 9));
}

TEST_F(Manager_test, entities_are_drawn_live_and_upper_layer_last) {
  write_types({{"spark", particle_type}});
  manager().register_types();
  Entity* high = manager().make_entity(nullptr, "spark", {2, 2}); // first in the list
  manager().make_entity(nullptr, "spark", {2, 2});
  Entity* dead = manager().make_entity(nullptr, "spark", {4, 4});
  // Paints 77 whatever is below, to tell this entity from the other one on the same pixel. In
  // plain list order the second would be drawn last and cover it with 200.
  high->anim.blend_f = [](Pal8, Pal8, int) { return Pal8(77); };
  high->status.set(layer_up);
  tick();
  // Cleared after the tick, so the entity is still in the list and the drawing itself has to skip
  // it.
  dead->status.clear(live);
  Image canvas(8, 8, Pal8(0));
  manager().draw(canvas);
  EXPECT_EQ(canvas(2, 2), Pal8(77));
  EXPECT_EQ(canvas(4, 4), Pal8(0));
}

} // namespace
