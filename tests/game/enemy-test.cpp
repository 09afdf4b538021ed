/*
 * Drives enemies through the real entity manager: a test adjusts the JSON types, has them written
 * and registered, makes entities by name and steps them in fixed ticks. The manager, the
 * animations and the camera are globals that the fixture replaces for each test. Changes to the
 * JSON count only if they come before registering, and registering must come before making.
 * Looking entities up by name runs a tick of its own, which the tick counts have to allow for. The
 * last tests call the intercept prediction directly, without a manager.
 */
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/timing.hpp"
#include "entity-support.hpp"
#include "game/entity/enemy/cosmic-hunter.hpp"
#include "game/entity/enemy/cosmic.hpp"
#include "game/entity/enemy/predict-intercept.hpp"
#include "game/entity/enemy/simple-enemies.hpp"
#include "game/entity/enemy/snake.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/camera.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "util/math/angle.hpp"

namespace {

using enum Entity_flag;
using nlohmann::json;

constexpr double tick = 1.0 / 240;

// This entry and the next are constant bases; the fixture copies them into its types, and tests
// change only that copy.
const json hunter_entry{
    {"type", "enemy.cosmic.hunter"},
    {"hp", 40},
    {"shoot_timer", 0.5},
    {"rotate_speed", 1},
    {"bullet_speed", 2},
    {"bullet_name", "shot"},
    {"animation", {{"name", "body"}, {"foreground_name", "gun"}, {"initial_rot_spd", 1}}}};
const json cosmic_entry{{"type", "enemy.cosmic"},
                        {"hp", 1000},
                        {"animations", {"body", "gun"}},
                        {"eyes_open_timeout", 1},
                        {"fade_in_time", 1},
                        {"shoot_timer", 0.25},
                        {"particle_timer", 0.5},
                        {"magnet_range", 50},
                        {"magnet_power", 1},
                        {"bullet_spawn_range", 10},
                        {"bullet_speed", 1},
                        {"bullet_accel", 0},
                        {"bullet_predict_speed", 1},
                        {"bullet", "shot"},
                        {"heat_distort", {{"flags", json::object()}}},
                        {"bullet_count", 2}};

struct Enemy_test : testing::Test {
  Game_dir dir;
  json types{
      {"shot", {{"type", "bullet"}, {"hp", 1}}},
      {"particle.blink.star", {{"type", "particle"}}},
      {"hunter", hunter_entry},
      {"cosmic", cosmic_entry},
      {"waiter", {{"type", "enemy.cosmic.waiter"}, {"hp", 5}, {"start_speed", 1}, {"accel", 0.5}}},
      {"segment", {{"type", "snake.tail"}, {"hp", 5}, {"start_motion_radius", 5}}},
      {"snake",
       {{"type", "snake.head"},
        {"hp", 5},
        {"speed", 1},
        {"tail", {{"name", "segment"}, {"count", 3}, {"kill_delay", 1}}}}}};

  Enemy_test() {
    reset_anim_mgr();
    ryx::anim_mgr->add_anim("body", square_hitbox_anim(5));
    // The gun is larger than the body and lies one unit off centre, so the hitbox test can tell
    // whose circle was taken.
    ryx::anim_mgr->add_anim("gun", square_hitbox_anim(6, {1, 0}));
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::camera = std::make_shared<Camera>();
    ryx::collider_autoopt = false;
  }

  // Writes the types as they are now to the file the manager loads. Later changes to them have no
  // effect until this is called again.
  void register_types() const {
    dir.write("resources/scripts/gameplay/entities.json", types.dump());
    ryx::entity_mgr->register_types();
  }
  static Entity* make(cr<Str> name, Vec pos = {256, 192}, Entity* master = nullptr) {
    return ryx::entity_mgr->make_entity(master, name, pos);
  }
  static void run(int ticks) {
    for (int i = 0; i < ticks; ++i)
      ryx::entity_mgr->update(tick);
  }
  // The live entities of that name, listed or made in the last tick.
  static std::vector<Entity*> named(cr<Str> name) {
    // New entities are listed a tick after they are made, so one tick is run before the search.
    run(1);
    std::vector<Entity*> found;
    for (Entity* entity : ryx::entity_mgr->entities())
      if (entity->name == name && entity->status.get(live))
        found.push_back(entity);
    return found;
  }
};

TEST_F(Enemy_test, required_keys_fail_with_the_libraries_type_errors) {
  struct Case {
    Cstr type;
    json member;
    Cstr error;
  };
  // A missing key is read as null, so most messages complain about null rather than name the key.
  // Only a part of each message is compared, as the texts come from the libraries.
  const Case cases[]{
      {"enemy.cosmic.waiter", {{"accel", 1}}, "type must be number, but is null"},
      {"snake.tail", json::object(), "type must be number, but is null"},
      {"snake.head", {{"speed", 1}, {"tail", {{"count", 1}}}}, "type must be string, but is null"},
      {"snake.head", {{"speed", 1}, {"tail", {{"name", "x"}}}}, "type must be number, but is null"},
      {"snake.head", {{"speed", 1}}, "key 'tail' not found"},
      {"enemy.cosmic.hunter", json::object(), "cannot use value() with null"},
      {"enemy.cosmic", {{"animations", {"body"}}}, "vector"},
      {"enemy.cosmic", {{"animations", "body"}}, "type must be array, but is string"},
  };
  for (const Case& c : cases) {
    json member = c.member;
    member["type"] = c.type;
    types = {{"bad", member}};
    EXPECT_THAT(error_of([this] { register_types(); }), HasSubstr(c.error)) << member.dump();
  }
  // Works on a copy with just one key removed, so the failure can come from nothing else.
  json no_heat = cosmic_entry;
  no_heat.erase("heat_distort");
  types = {{"bad", no_heat}};
  EXPECT_THAT(error_of([this] { register_types(); }), HasSubstr("cannot use value() with null"));
}

TEST_F(Enemy_test, every_enemy_ignores_enemies_scatters_and_its_own_kind) {
  // The entry asks for two of the flags to be off, and the enemy must have them on all the same.
  types["lax"] = {{"type", "enemy.tutorial"}, {"ignore_enemy", false}, {"ignore_self_type", false}};
  types["illaen"] = {{"type", "enemy.illaen"}, {"animation", {{"name", "body"}}}};
  register_types();
  for (Cstr name : {"lax", "illaen", "waiter", "hunter", "cosmic"}) {
    Entity* enemy = make(name);
    for (Entity_flag flag :
         {is_enemy, ignore_enemy, ignore_scatter, ignore_self_type, ignore_master})
      EXPECT_TRUE(enemy->status.get(flag)) << name << " " << static_cast<int>(flag);
  }
}

TEST_F(Enemy_test, an_enemy_takes_its_masters_motion_before_its_loader_changes_it) {
  types["drone"] = {{"type", "enemy.tutorial"}};
  register_types();
  Entity master;
  // An angle of 400 degrees reaches the drone as 40, a full turn less.
  master.phys.deg = 400;
  master.phys.speed = 7;
  Entity* drone = make("drone", {1, 1}, &master);
  EXPECT_FLOAT_EQ(drone->phys.deg, 40);
  EXPECT_EQ(drone->phys.speed, 7);
  Entity* waiter = make("waiter", {1, 1}, &master);
  // The waiter's own loader runs after the master's motion is copied, so its direction of 90 and
  // its speed replace the 40 and 7 that the drone keeps. A start_speed of 1 in the JSON becomes 60
  // here.
  EXPECT_EQ(waiter->phys.deg, 90);
  EXPECT_EQ(waiter->phys.speed, 60);
}

TEST_F(Enemy_test, a_waiter_falls_faster_and_faster_but_cannot_start_from_rest) {
  types["still"] = {{"type", "enemy.cosmic.waiter"}, {"hp", 5}, {"start_speed", 0}, {"accel", 1}};
  register_types();
  Entity* falling = make("waiter", {100, 0});
  Entity* still = make("still", {200, 0});
  EXPECT_EQ(falling->anim.speed_scale, 0);
  // The JSON value 0.5 is multiplied by 60 as well.
  EXPECT_EQ(falling->phys.accel, 30);
  run(240);
  // One second of 240 ticks adds 30 to the starting 60. The average speed is then 75, so a fall of
  // more than 70 leaves a little room.
  EXPECT_NEAR(falling->phys.speed, 90, 0.01);
  EXPECT_NEAR(falling->phys.pos.x, 100, 1e-3);
  EXPECT_GT(falling->phys.pos.y, 70);
  EXPECT_EQ(still->phys.pos, Vec(200, 0)); // acceleration needs a direction of motion
}

TEST_F(Enemy_test, a_hunter_without_a_shoot_period_starts_at_0_and_fires_every_tick) {
  types["hunter"]["shoot_timer"] = 0;
  register_types();
  Player player;
  player.phys.pos = {256, 300};
  auto* hunter = static_cast<Cosmic_hunter*>(make("hunter"));
  EXPECT_EQ(hunter->shoot_timer.remaining, 0);
  EXPECT_TRUE(hunter->status.get(fixed_deg));
  // The player stands straight below, and y grows downwards, so the direction is 90.
  EXPECT_FLOAT_EQ(hunter->phys.deg, 90); // towards the player
  // Six ticks pass in all, since the lookup adds one, and five shots are listed by then.
  run(5);
  EXPECT_EQ(named("shot").size(), 5u);
}

TEST_F(Enemy_test, a_period_longer_than_a_tick_fires_once_and_advances_twice) {
  register_types();
  Player player;
  player.phys.pos = {256, 300};
  auto* hunter = static_cast<Cosmic_hunter*>(make("hunter"));
  hunter->shoot_timer.remaining = 1; // not the random start
  run(1);
  // Half a tick remains, so the next tick fires. That tick takes its length off twice and adds the
  // period once: 1/480 - 2/240 + 0.5 = 0.49375.
  hunter->shoot_timer.remaining = tick / 2;
  run(1);
  EXPECT_NEAR(hunter->shoot_timer.remaining, tick / 2 - 2 * tick + 0.5, 1e-6);
  EXPECT_EQ(named("shot").size(), 1u);
}

TEST_F(Enemy_test, hunters_aim_at_a_still_player_in_every_mode_without_spread) {
  types["hunter"]["shoot_timer"] = 0;
  types["hunter"]["shoot_deg"] = 0;
  register_types();
  Player player;
  player.phys.pos = {100, 300};
  make("hunter", {300, 100});
  run(40);
  const auto shots = named("shot");
  ASSERT_GE(shots.size(), 30u);
  for (Entity* shot : shots) {
    // Measured from where the shot was before its last step. The player does not move, so leading
    // the target and aiming straight at it must give the same direction.
    const real aim = vec_to_deg(player.phys.pos - shot->get_prev_pos());
    EXPECT_NEAR(shot->phys.deg, aim, 0.5) << shot->uid;
  }
}

TEST_F(Enemy_test, without_a_player_a_hunter_only_turns_its_gun) {
  register_types();
  auto* hunter = static_cast<Cosmic_hunter*>(make("hunter"));
  // Even with no hit points left the hunter stays alive through these ticks.
  hunter->hp = 0;
  run(10);
  EXPECT_TRUE(hunter->status.get(live));
  EXPECT_NE(hunter->gun_deg, 0);
  EXPECT_TRUE(named("shot").empty());
}

TEST_F(Enemy_test, the_gun_turns_slower_as_the_hunter_loses_hit_points) {
  register_types();
  Player player;
  auto* hunter = static_cast<Cosmic_hunter*>(make("hunter"));
  run(1);
  // With all 40 hit points the gun turns at 60; with 20, half of them, at 30.
  EXPECT_EQ(hunter->gun_rot_speed, 60);
  hunter->hp = 20;
  run(1);
  EXPECT_EQ(hunter->gun_rot_speed, 30);
}

TEST_F(Enemy_test, the_hunters_hitbox_is_the_guns_circle_with_both_shapes) {
  register_types();
  auto* hunter = static_cast<Cosmic_hunter*>(make("hunter"));
  const Hitbox* merged = hunter->get_hitbox();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->polygons.size(), 2u);
  EXPECT_NEAR(merged->center.x, 1, 1e-4);
  // The distance from the centre of the gun's square to a corner is 6 * sqrt(2), about 8.49; the
  // body's smaller square would give about 7.07.
  EXPECT_NEAR(merged->radius, 6 * std::sqrt(2.f), 1e-3);
  hunter->gun_deg = 90;
  hunter->status.clear(fixed_deg);
  // Turning the gun by 90 degrees moves its offset from (1, 0) to (0, 1), and the circle's centre
  // goes with it.
  EXPECT_NEAR(hunter->get_hitbox()->center.y, 1, 1e-4);
}

TEST_F(Enemy_test, a_cosmic_fades_in_opens_its_eyes_and_only_then_shoots) {
  register_types();
  Player player;
  player.phys.pos = {256, 300};
  auto* cosmic = static_cast<Cosmic*>(make("cosmic"));
  EXPECT_TRUE(cosmic->status.get(disable_heat_distort));
  EXPECT_FALSE(cosmic->status.get(layer_up));
  // Fading in takes one second, 240 ticks, so it is unfinished at 230. The lookup adds a tick and
  // 20 more follow, which makes 251 and is past the end.
  run(230);
  EXPECT_FALSE(cosmic->faded_in);
  EXPECT_EQ(cosmic->anim.blend_f, &blend_none);
  EXPECT_TRUE(named("shot").empty());
  run(20);
  EXPECT_TRUE(cosmic->faded_in);
  EXPECT_FALSE(cosmic->eyes_open);
  EXPECT_TRUE(cosmic->status.get(no_restart_anim));
  // The eyes open a second after the fade, and the animation changes from the first name in the
  // JSON to the second.
  run(240);
  EXPECT_TRUE(cosmic->eyes_open);
  EXPECT_FALSE(cosmic->status.get(disable_heat_distort));
  EXPECT_EQ(cosmic->anim.m_anim, ryx::anim_mgr->find_anim("gun").get());
  // At 0.25 seconds a volley comes every 60 ticks, so 130 ticks hold at least two volleys of two
  // bullets.
  run(130);
  EXPECT_GE(named("shot").size(), 4u);
}

TEST_F(Enemy_test, a_cosmic_spawns_180_stars_a_period_from_its_first_tick) {
  types["cosmic"]["particle_timer"] = 0;
  register_types();
  make("cosmic");
  run(1); // listed
  // The count matches 12 rows, numbered -1 to 10, of 15 stars each, 42 apart.
  EXPECT_EQ(named("particle.blink.star").size(), 180u);
  // The second lookup runs another tick and may list the stars of another period; the set merges
  // those that share a place.
  std::set<std::pair<real, real>> places;
  for (Entity* star : named("particle.blink.star"))
    places.emplace(star->phys.pos.x, star->phys.pos.y);
  EXPECT_TRUE(places.contains({-42, -42})); // row -1 is odd
  EXPECT_TRUE(places.contains({-21, 0}));   // row 0 is shifted by half a column
  EXPECT_TRUE(places.contains({13.5f * 42, 420}));
}

TEST_F(Enemy_test, a_magnet_without_power_pulls_nothing) {
  types["cosmic"]["magnet_power"] = 0;
  types["drone"] = {{"type", "particle"}};
  register_types();
  Player player;
  // The player is 28 and the drone 18 away from the cosmic, both closer than the magnet_range of
  // 50, so only the missing power explains that they stay at rest.
  player.phys.pos = {256, 220};
  make("cosmic");
  Entity* drone = make("drone", {256, 210});
  run(30);
  EXPECT_EQ(drone->phys.speed, 0);
  EXPECT_EQ(player.phys.speed, 0);
}

TEST_F(Enemy_test, a_snake_without_segments_is_only_a_head) {
  types["snake"]["tail"]["count"] = 0;
  register_types();
  auto* head = static_cast<Enemy_snake_head*>(make("snake"));
  EXPECT_EQ(head->first_segment, nullptr);
  EXPECT_TRUE(named("segment").empty());
}

TEST_F(Enemy_test, segments_die_one_kill_delay_after_another) {
  register_types();
  auto* head = static_cast<Enemy_snake_head*>(make("snake", {100, 100}));
  // The segments come in order from the head backwards, and each has the one before it as its
  // master.
  auto segments = named("segment");
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(head->first_segment, segments[0]);
  EXPECT_EQ(segments[1]->master, segments[0]);
  head->mark_killed();
  std::vector<int> death_ticks(3, -1);
  // Three delays of 240 ticks need about 720, so 960 ticks are enough to see every death.
  for (int t = 0; t < 4 * 240; ++t) {
    run(1);
    // Once a death is noted the segment is not read again, because its memory may by then belong
    // to another entity.
    for (int i = 0; i < 3; ++i)
      if (death_ticks[i] < 0 && !segments[i]->status.get(live))
        death_ticks[i] = t;
  }
  EXPECT_NEAR(death_ticks[0], 240, 3);
  EXPECT_NEAR(death_ticks[1] - death_ticks[0], 240, 3);
  EXPECT_NEAR(death_ticks[2] - death_ticks[1], 240, 3);
}

TEST_F(Enemy_test, a_segment_near_its_master_stands_still_and_follows_when_it_leaves) {
  register_types();
  auto* head = static_cast<Enemy_snake_head*>(make("snake", {100, 100}));
  auto segments = named("segment");
  Entity* first = segments.at(0);
  // Three units from the master is within the start_motion_radius of 5, so the segment rests. At
  // 50 units it takes the master's speed of 60 and heads left towards it, at 180 degrees.
  first->phys.pos = {103, 100};
  run(1);
  EXPECT_EQ(first->phys.speed, 0);
  first->phys.pos = {150, 100};
  head->phys.speed = 60;
  run(1);
  EXPECT_EQ(first->phys.speed, 60);
  EXPECT_NEAR(first->phys.deg, 180, 1);
}

TEST_F(Enemy_test, a_master_rebuilt_in_its_memory_counts_as_gone) {
  register_types();
  make("snake", {100, 100});
  auto segments = named("segment");
  Entity* first = segments[0];
  Entity* second = segments[1];
  first->mark_killed();
  // With its callbacks removed, the first segment's death sets off nothing, and the second has to
  // find out for itself that its master is gone.
  first->kill_cbs.clear();
  run(2); // the kill pass removes the first segment; the second one starts its countdown
  Entity* stranger = make("segment", {300, 300});
  // The rest of the test means something only if the address is reused, so it stops here
  // otherwise. Comparing pointers alone would take the stranger for the old master.
  ASSERT_EQ(stranger, first); // built in the dead segment's memory, with another uid
  stranger->phys.speed = 50;
  second->phys.speed = 0;
  // About 60 of the 240 ticks of the delay have passed here, so the segment still lives; the 200
  // below take it past the end.
  run(60);
  EXPECT_EQ(second->phys.speed, 0); // it does not follow the stranger
  EXPECT_TRUE(second->status.get(live));
  run(200);
  EXPECT_FALSE(second->status.get(live)); // and dies one kill delay after its master
}

TEST_F(Enemy_test, a_shot_name_that_makes_nothing_is_skipped) {
  // This type yields no entity when made. With every wait set to 0, the hunter and the cosmic ask
  // for shots during the ten ticks and must cope with getting none, as must the snake for its
  // segments.
  types["shot"] = {{"type", "explosion"}};
  types["hunter"]["shoot_timer"] = 0;
  types["cosmic"]["fade_in_time"] = 0;
  types["cosmic"]["eyes_open_timeout"] = 0;
  types["cosmic"]["shoot_timer"] = 0;
  types["snake"]["tail"]["name"] = "shot";
  register_types();
  Player player;
  make("hunter");
  make("cosmic");
  auto* head = static_cast<Enemy_snake_head*>(make("snake"));
  run(10);
  EXPECT_EQ(head->first_segment, nullptr);
}

TEST(Predict_intercept, a_still_target_is_aimed_at_directly) {
  Phys bullet, target;
  bullet.speed = 200;
  // The bullet's own direction must not influence the result, so it differs from the one towards
  // the target.
  bullet.deg = 45;
  target.pos = {100, 50};
  EXPECT_EQ(predict_intercept(bullet, target), Vec(100, 50));
}

TEST(Predict_intercept, a_bullet_without_speed_aims_at_where_the_target_is) {
  Phys bullet, target;
  target.pos = {100, 0};
  // The target moves here, but without bullet speed there is no meeting time, so its present
  // position is returned.
  target.speed = 30;
  target.deg = 90;
  EXPECT_EQ(predict_intercept(bullet, target), Vec(100, 0));
}

TEST(Predict_intercept, a_target_caught_up_with_is_met_and_a_fast_one_led_in_a_line) {
  Phys bullet, target;
  bullet.speed = 300;
  target.pos = {100, 0};
  target.speed = 60;
  target.deg = 90;
  const Vec met = predict_intercept(bullet, target);
  EXPECT_NEAR(met.x, 100, 1e-3);
  // The target needs met.y / 60 seconds to get there, and in that time the bullet, at 300, must
  // cover the distance from the origin: roughly 0.34 seconds and 102 units.
  EXPECT_NEAR(length(met), 300 * (met.y / 60), 3);
  bullet.speed = 10;
  target.speed = 400;
  const Vec led = predict_intercept(bullet, target);
  EXPECT_NEAR(led.x, 100, 1e-3);
  // The target is too fast to be caught, so the time is the present distance over the bullet's
  // speed: 100 / 10 = 10 seconds, which at 400 puts the point 4000 ahead.
  EXPECT_NEAR(led.y, 400 * (100.0 / 10), 1e-1);
}

} // namespace
