/*
 * Tests the player ship by running it in a real entity manager with a made-up animation and entry.
 * A test edits entry or bullet first; make_player() then writes them to entities.json, registers
 * the types, makes the ship and runs one update. From there hold() sets the global key states and
 * each update of the manager passes 1/240 of a second. Shots are counted by bullets(), which lets
 * go of the keys, so a test that goes on firing must hold them again. The ability table is tested
 * at the end without the fixture.
 */
#include "game/entity/player/player-dark.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/input/key-states.hpp"
#include "engine/sound/sound-mgr-nosound.hpp"
#include "engine/timing.hpp"
#include "entity-support.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/ability/ability-dummy.hpp"
#include "game/entity/player/ability/ability-util.hpp"
#include "game/util/camera.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using enum Entity_flag;
using nlohmann::json;
using ryx::keycode;

constexpr double tick = 1.0 / 240;

// A silent sound manager that keeps only the listener positions, in the order they are set.
struct Listener_log : Sound_mgr_nosound {
  std::vector<Vec3> positions;
  void set_listener_pos(Vec3 pos) override { positions.push_back(pos); }
};

// A player made from an entry; "ship" is a 4 x 2 sprite drawn from (-2, -1).
struct Player_test : testing::Test {
  Game_dir dir;
  // Changes to this entry count only when they are made before make_player(), which is where it is
  // written out and read.
  json entry{{"type", "player.boo.dark"},
             {"hp", 100},
             {"animation", {{"name", "ship"}, {"percent_level_for_blink", 30}}},
             {"max_speed", 2},
             {"focus_speed", 1},
             {"boost_up", 0.5},
             {"boost_down", 1},
             {"energy_max", 100},
             {"shoot",
              {{"shoot_timer", 0.1},
               {"shoot_speed", 5},
               {"shoot_price", 10},
               {"energy_regen", 0},
               {"default_shoot_count", 1}}}};
  json bullet{{"type", "bullet"}, {"hp", 1}};

  // The managers and the camera are made anew for every test, so entities and camera shake do not
  // carry over. The "ship" animation must exist before a ship is made.
  Player_test() {
    reset_anim_mgr();
    ryx::anim_mgr->add_anim("ship",
                            picture_anim("test/ship.png", {{9, 9, 9, 9}, {9, 9, 9, 9}}, {-2, -1}));
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::camera = std::make_shared<Camera>();
    ryx::collider_autoopt = false;
  }

  // Can be called several times in one test, each time with the current entry. The reference is
  // good only while the manager keeps the entity.
  Player_dark& make_player(Vec pos = {256, 192}) {
    dir.write("resources/scripts/gameplay/entities.json",
              json{{"player.boo.dark", entry}, {"bullet.player.small", bullet}}.dump());
    ryx::entity_mgr->register_types();
    auto* player =
        static_cast<Player_dark*>(ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", pos));
    // The key states are global, so keys held for an earlier ship would otherwise act on this one
    // in its first update.
    ryx::key_states = {};
    // This update already runs the ship once. With a regeneration of 30 a new ship therefore has
    // 30 energy when the test gets it.
    ryx::entity_mgr->update(tick); // listed
    return *player;
  }
  // Replaces the whole key state: any key not named is let go.
  static void hold(std::initializer_list<keycode> keys) {
    ryx::key_states = {};
    for (keycode key : keys)
      ryx::key_states[static_cast<std::size_t>(key)].current = true;
  }
  // Those made so far: the keys are let go for one more tick, which lists the last ones.
  static int bullets() {
    // A bullet joins the list only at the next update, and without held keys that update fires no
    // further ones.
    ryx::key_states = {};
    ryx::entity_mgr->update(tick);
    int count = 0;
    for (Entity* entity : ryx::entity_mgr->entities())
      count += entity->status.get(is_bullet) && entity->status.get(live);
    return count;
  }
  static void run(Delta_time seconds) {
    // The small margin keeps rounding in the summed ticks from adding an update: run(tick * 3)
    // makes exactly three. A part of a tick counts as a whole one, so run(0.11), which is 26.4
    // ticks, makes 27.
    for (double t = 0; t < seconds - 1e-9; t += tick)
      ryx::entity_mgr->update(tick);
  }
};

// Speeds and forces from the entry arrive multiplied by 60: max_speed 2 becomes 120, shoot_speed 5
// becomes 300 and force 0.5 becomes a friction of 30. Fuel is copied as it is and sets the maximum
// too.
TEST_F(Player_test, the_loader_copies_the_settings_and_makes_it_the_player) {
  entry["force"] = 0.5;
  entry["focus_force"] = -1;
  entry["fuel"] = 7;
  Player_dark& player = make_player({100, 50});
  EXPECT_EQ(ryx::entity_mgr->player(), &player);
  EXPECT_EQ(player.type_hash, type_hash_of<Player>());
  EXPECT_EQ(player.hp_max, 100);
  EXPECT_EQ(player.energy_max, 100);
  EXPECT_EQ(player.fuel, 7);
  EXPECT_EQ(player.fuel_max, 7);
  EXPECT_EQ(player.friction, 30);
  EXPECT_EQ(player.focus_friction, -60);
  EXPECT_EQ(player.max_speed, 120);
  EXPECT_EQ(player.bullet_speed, 300);
  EXPECT_FLOAT_EQ(player.blink_level, 30);
  EXPECT_EQ(player.shoot_timer.period, 0.1f);
  EXPECT_EQ(player.energy, 0);
  EXPECT_TRUE(player.status.get(is_player));
  EXPECT_TRUE(player.status.get(ignore_bound));
}

TEST_F(Player_test, the_entry_needs_its_animation_and_shoot_objects) {
  for (Cstr key : {"animation", "shoot"}) {
    // One key is broken at a time, with a number in place of the object. The error must come from
    // registering the types, before any player is made.
    json broken = entry;
    broken[key] = 3;
    dir.write("resources/scripts/gameplay/entities.json", json{{"player.boo.dark", broken}}.dump());
    EXPECT_THAT(error_of([] { ryx::entity_mgr->register_types(); }),
                HasSubstr("cannot use value() with number"))
        << key;
  }
}

TEST_F(Player_test, energy_regenerates_up_to_its_maximum_and_touching_costs_the_hit_points) {
  entry["shoot"]["energy_regen"] = 30;
  Player_dark& player = make_player();
  // The first 30 came in the update inside make_player(). Three more would make 120, which is cut
  // to the maximum of 100.
  EXPECT_EQ(player.energy, 30);
  run(tick * 3);
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(player.dmg, player.hp);
}

TEST_F(Player_test, no_bullet_without_enough_energy_but_the_timer_runs) {
  Player_dark& player = make_player();
  // Less than the price of 10, so no shot can be paid in any of the periods that pass in half a
  // second.
  player.energy = 5;
  hold({keycode::shoot});
  const double before = player.shoot_timer.remaining;
  run(0.5);
  EXPECT_EQ(bullets(), 0);
  EXPECT_NE(player.shoot_timer.remaining, before);
  EXPECT_EQ(player.energy, 5);
}

TEST_F(Player_test, a_salvo_fires_the_shots_it_has_energy_for_once_a_period) {
  entry["shoot"]["default_shoot_count"] = 2;
  Player_dark& player = make_player();
  // Enough for one of the two shots in a salvo: one bullet leaves and the energy is 0.
  player.energy = 10;
  hold({keycode::shoot});
  run(0.11);
  EXPECT_EQ(bullets(), 1);
  EXPECT_EQ(player.energy, 0);
  // Enough for two full salvos, but only one period passes, so two bullets join the first and the
  // total is 3.
  player.energy = 40;
  hold({keycode::shoot});
  run(0.1);
  EXPECT_EQ(bullets(), 3);
}

TEST_F(Player_test, a_fired_tick_advances_the_timer_twice) {
  Player_dark& player = make_player();
  player.energy = 100;
  // Half a tick is left, so the period ends within this update. The half tick of overshoot is not
  // carried over: the timer gets the full 0.1 and then loses one tick, whereas carrying it would
  // give 0.1 - 1.5 ticks.
  player.shoot_timer.remaining = tick / 2;
  hold({keycode::shoot});
  ryx::entity_mgr->update(tick);
  // The period that ended re-arms the timer (at most one a call), then the second update.
  EXPECT_NEAR(player.shoot_timer.remaining, 0.1 - tick, 1e-6);
  EXPECT_EQ(bullets(), 1);
}

TEST_F(Player_test, bullets_fly_up_from_near_the_ship_without_spread) {
  Player_dark& player = make_player({200, 100});
  player.energy = 100;
  hold({keycode::shoot});
  run(0.11);
  ASSERT_EQ(bullets(), 1);
  // The newest bullet is last in the list, but only because bullets() above ran the update that
  // listed it.
  Entity* shot = ryx::entity_mgr->entities().back();
  // Y grows downwards, so 270 degrees is straight up. The start may lie up to 7 pixels to either
  // side of the ship's x of 200, and the checks allow one more.
  EXPECT_FLOAT_EQ(shot->phys.deg, 270);
  EXPECT_FLOAT_EQ(shot->phys.speed, 300);
  EXPECT_EQ(shot->master, &player);
  EXPECT_GE(shot->phys.pos.x, 193 - 1);
  EXPECT_LE(shot->phys.pos.x, 207 + 1);
}

TEST_F(Player_test, a_bullet_name_that_makes_nothing_is_skipped) {
  // Set before make_player(), so the name that the ship asks for exists but yields no bullet. The
  // run lasts several periods to show that firing goes on without one.
  bullet = {{"type", "explosion"}};
  Player_dark& player = make_player();
  player.energy = 100;
  hold({keycode::shoot});
  run(0.3);
  EXPECT_EQ(bullets(), 0);
  EXPECT_LT(player.energy, 100); // the energy is spent before the bullet is asked for
}

TEST_F(Player_test, the_arrow_keys_push_by_the_table) {
  struct Case {
    std::initializer_list<keycode> keys;
    Vec vel;
  };
  // A diagonal splits the speed: 120 / sqrt(2) is about 84.85 on each axis, which is 120 along the
  // way. Opposite keys cancel, so up, down and left together push left at full speed.
  const real g = 120, d = g / std::sqrt(2.f);
  const Case cases[]{
      {{keycode::up, keycode::down, keycode::left}, {-g, 0}},
      {{keycode::up, keycode::down}, {0, 0}},
      {{keycode::left, keycode::right}, {0, 0}},
      {{keycode::down, keycode::right}, {d, d}},
      {{keycode::down, keycode::left, keycode::right}, {0, g}},
      {{keycode::right}, {g, 0}},
  };
  // With the default of 0.5 the up key would scale the vertical velocity, and this table is about
  // plain pushes.
  entry["boost_up"] = 1;
  for (const Case& c : cases) {
    Player_dark& player = make_player();
    hold(c.keys);
    ryx::entity_mgr->update(tick);
    EXPECT_NEAR(player.phys.get_vel().x, c.vel.x, 1e-3);
    EXPECT_NEAR(player.phys.get_vel().y, c.vel.y, 1e-3);
    // Takes this ship out of play before the next round makes its own.
    player.status.clear(live);
    player.status.set(removeme);
  }
}

TEST_F(Player_test, diagonals_keep_the_straight_cap_and_focus_lowers_it) {
  Player_dark& player = make_player();
  hold({keycode::down, keycode::right});
  run(0.2);
  EXPECT_NEAR(player.phys.speed, 120, 1e-3);
  EXPECT_NEAR(player.phys.deg, 45, 1e-3);
  // The focus cap is focus_speed 1 * 60 = 60, and one update is enough to come down to it from
  // 120.
  hold({keycode::down, keycode::right, keycode::focus});
  ryx::entity_mgr->update(tick);
  EXPECT_NEAR(player.phys.speed, 60, 1e-3);
}

TEST_F(Player_test, the_up_boost_scales_the_vertical_velocity_and_the_cap) {
  Player_dark& player = make_player();
  hold({keycode::up});
  ryx::entity_mgr->update(tick);
  // The boost of 0.5 halves 120, and a longer run does not exceed 60. With focus the cap is 60 by
  // itself; a boost on top of it would give 30.
  EXPECT_NEAR(player.phys.get_vel().y, -60, 1e-3);
  run(0.2);
  EXPECT_NEAR(player.phys.speed, 60, 1e-3);
  hold({keycode::up, keycode::focus}); // no boost while focusing
  ryx::entity_mgr->update(tick);
  EXPECT_NEAR(player.phys.speed, 60, 1e-3);
}

TEST_F(Player_test, the_ship_stays_on_the_canvas_and_slows_at_the_edge) {
  Player_dark& player = make_player({505, 100});
  player.phys.deg = 0;
  // From x 505 one tick would lead to 515, past the edge, so the ship is put back to 509. Each
  // tick at the edge leaves a quarter of the speed: 2400, 600, 150.
  player.phys.speed = 2400; // 10 pixels a tick
  ryx::entity_mgr->update(tick);
  EXPECT_EQ(player.phys.pos.x, 509); // 512 - 4 + 2 - 1
  EXPECT_EQ(player.phys.speed, 600);
  ryx::entity_mgr->update(tick);
  EXPECT_EQ(player.phys.pos.x, 509);
  EXPECT_EQ(player.phys.speed, 150);
  player.phys.pos = {-5, -5};
  ryx::entity_mgr->update(tick);
  // The sprite is drawn from (-2, -1), so at (2, 1) its top left pixel is at (0, 0).
  EXPECT_EQ(player.phys.pos, Vec(2, 1));
}

TEST_F(Player_test, energy_is_never_spent_below_zero) {
  Player_dark& player = make_player();
  player.energy = 10;
  player.energy_cost = 1.5f;
  // The cost factor applies first: 4 * 1.5 = 6 leaves 4. The next call asks for 150 and stops at
  // 0.
  player.spend_energy(4);
  EXPECT_EQ(player.energy, 4);
  player.spend_energy(100);
  EXPECT_EQ(player.energy, 0);
}

TEST_F(Player_test, low_energy_turns_on_the_warning_contour_even_without_a_maximum) {
  Player_dark& player = make_player();
  Image canvas(64, 64, Pal8(0));
  // Exactly 30 percent of the maximum still warns, and 31 does not.
  player.energy = 30;
  player.draw(canvas, {});
  EXPECT_EQ(player.anim.contour_bf, &blend_readable);
  player.energy = 31;
  player.draw(canvas, {});
  EXPECT_EQ(player.anim.contour_bf, &blend_past);
  player.energy_max = 0;
  player.energy = 0;
  player.blink_level = 0;
  player.spark_length = 6;
  // Many draws in a row, so that a contour which appears only in some frames would be caught.
  for (int i = 0; i < 50; ++i) {
    player.draw(canvas, {});
    EXPECT_TRUE(player.status.get(disable_contour)); // a ratio of 0 never shows it
  }
}

TEST_F(Player_test, a_dead_player_shakes_the_camera_and_drops_its_abilities) {
  Player_dark& player = make_player();
  player.abilities[1] = make_ability(1);
  // Dying takes two updates: the first clears the live flag, the second does the clean-up.
  player.hp = 0;
  ryx::entity_mgr->update(tick); // dies
  EXPECT_FALSE(player.status.get(live));
  // Reset between the two updates, so the full shake checked below can only come from the second.
  ryx::camera->shake = 0;
  Log_capture log;
  ryx::entity_mgr->update(tick); // the kill pass
  EXPECT_EQ(ryx::camera->shake, Camera::max_shake);
  EXPECT_TRUE(player.abilities.empty());
  EXPECT_EQ(log.count("dummy d-tor"), 1);
}

TEST_F(Player_test, the_listener_follows_the_ship) {
  auto sound = std::make_unique<Listener_log>();
  // The log is owned by ryx::sound_mgr after the move, and the reference stays good because the
  // object itself does not move. It is installed before make_player(), whose update already
  // reports a position.
  Listener_log& log = *sound;
  ryx::sound_mgr = std::move(sound);
  make_player({256, 128});
  ASSERT_FALSE(log.positions.empty());
  // Both axes use one scale: 256 pixels become 3 and 128 become 1.5, so the canvas width of 512 is
  // 6 units.
  EXPECT_EQ(log.positions.back(), (Vec3{3, 1.5f, -0.1f}));
}

TEST_F(Player_test, abilities_at_level_0_are_dropped_at_the_next_update) {
  Player_dark& player = make_player();
  Log_capture log;
  player.abilities[1] = make_ability(1);
  // The level goes 1, 2, 1, 0 and stays at 0 on the last downgrade. The ability is removed by the
  // update that follows, not by the downgrade itself.
  player.abilities[1]->on_upgrade();
  player.abilities[1]->on_downgrade();
  player.abilities[1]->on_downgrade();
  player.abilities[1]->on_downgrade();
  ryx::entity_mgr->update(tick);
  EXPECT_TRUE(player.abilities.empty());
  EXPECT_TRUE(has_in_order(
      log.text(),
      {"dummy c-tor", "dummy upgraded. New lvl = 2", "dummy downgraded. New lvl = 1",
       "dummy downgraded. New lvl = 0", "dummy downgraded. New lvl = 0", "dummy d-tor"}));
}

// Names must match in case, and an unknown name or id throws. The table is not in id order: its
// first entry has id 2. Having a name does not mean an ability can be made, as id 2 shows.
TEST(Abilities, the_table_names_three_and_only_the_dummy_is_made) {
  EXPECT_EQ(get_ability_id("invisiblity"), 2);
  EXPECT_EQ(get_ability_id("powershoot"), 3);
  EXPECT_EQ(get_ability_id("dummy"), 1);
  EXPECT_EQ(get_ability_name(3), "powershoot");
  EXPECT_EQ(g_ability_names[0].id, 2);
  EXPECT_EQ(error_of([] { get_ability_id("Dummy"); }),
            "не удалось найти id способности с именем \"Dummy\"");
  EXPECT_EQ(error_of([] { get_ability_name(9); }), "не удалось найти имя способности с id = 9");
  EXPECT_EQ(error_of([] { make_ability(2); }), "незарегистрированный id способности (2)");
  const Unique<Ability> dummy = make_ability(1);
  EXPECT_EQ(dummy->id(), 1);
  EXPECT_EQ(dummy->level, 1);
}

} // namespace
