/*
 * Plays the tutorial level and its tasks by ticks, with short locale texts and a fixed key table,
 * so hints can be compared letter by letter. The level keeps its queue of tasks, the hint text,
 * the clock and the view offset in one state object. A task is called with the tick's length,
 * works on that state through a pointer and returns true when it is over, so many tests build one
 * task and call it without the queue. Entities that a task makes are listed by the entity manager
 * after the next run->tick, which is why a tick comes before most lookups. Keys are set through
 * the global key states.
 */
#include "game/level/tutorial/level-tutorial.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/locale.hpp"
#include "engine/timing.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/tutorial/tutorial-tasks.hpp"
#include "game/util/camera.hpp"
#include "game/util/cmd/cmd-level.hpp"
#include "game/util/game-settings.hpp"
#include "level-support.hpp"
#include "scene-ticks.hpp"

namespace {

using enum Entity_flag;
using ryx::keycode;
using testing::ElementsAre;

struct Tutorial_level : testing::Test {
  Level_world world;
  // Refers into world, so world has to be declared before it.
  Unique<Level_run>& run = world.run;

  Tutorial_level() {
    // Differs from tick_dt (1/240 s), so a test can tell which of the two the level added to its
    // time.
    ryx::real_dt = 0.01;
    load_locales_to_store(nlohmann::json::parse(R"({
      "tutorial": {"text": {"move_keys": "Move:", "move_up": "Up!", "shoot_key": "Shoot",
                            "energy_info": "Energy", "focus_key": "Focus", "end": "The end",
                            "wave_warning": "Bullets!"}},
      "input": {"left": "Left", "right": "Right", "up": "Up", "down": "Down"}})"));
    // The text in the middle is the label that the hints show: the up key appears as W.
    ryx::keys_info = {{keycode::up, U"W", 17},    {keycode::down, U"S", 31},
                      {keycode::left, U"A", 30},  {keycode::right, U"D", 32},
                      {keycode::shoot, U"Z", 44}, {keycode::focus, U"X", 45}};
  }
  // Asked of the manager anew each time, because a restart replaces the player and an old pointer
  // would go stale.
  static Entity* player() { return ryx::entity_mgr->player(); }

  // Releases all keys first, so exactly the listed ones are held afterwards and an empty list
  // releases everything.
  static void hold(std::initializer_list<keycode> keys) {
    for (Key_state& key : ryx::key_states)
      key.current = false;
    for (const keycode key : keys)
      ryx::key_state(key).current = true;
  }

  // Dead entities may still be listed, so they are filtered out. Those made since the last tick
  // are not listed yet and so are not found.
  static std::vector<Entity*> live_named(cr<Str> name) {
    std::vector<Entity*> found;
    for (Entity* entity : ryx::entity_mgr->entities())
      if (entity->status.get(live) && entity->name == name)
        found.push_back(entity);
    return found;
  }
};

TEST_F(Tutorial_level, starts_with_17_tasks_and_the_player_below_the_centre) {
  // Set to the opposite first, so that true below can only come from making the level.
  ryx::fixed_camera = false;
  const Shared<Level> made = g_game_levels.at("tutorial")();
  const auto& level = dynamic_cast<const Level_tutorial&>(*made);
  EXPECT_EQ(level.level_name(), "Tutorial");
  EXPECT_TRUE(ryx::fixed_camera);
  ASSERT_NE(player(), nullptr);
  // 100 below the centre (256, 192) of the 512 × 384 canvas.
  EXPECT_EQ(player()->phys.pos, Vec(256, 292));
  const std::deque<Level_task>& tasks = level.state().tasks;
  ASSERT_EQ(tasks.size(), 17u);
  std::vector<std::size_t> timed;
  // target gives null unless the task holds exactly this type. The places missing from the list
  // below (2, 4, 6, 8, 10, 12, 14 and 16) hold something other than a pause or timed hint.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (tasks[i].target<Timed_task>())
      timed.push_back(i);
  EXPECT_THAT(timed, ElementsAre(0, 1, 3, 5, 7, 9, 11, 13, 15));
  EXPECT_NE(tasks[2].target<Spawner_border_bullet>(), nullptr);
  EXPECT_NE(tasks[4].target<Up_speed_test>(), nullptr);
  EXPECT_NE(tasks[6].target<Spawner_enemy_noshoot>(), nullptr);
  EXPECT_NE(tasks[8].target<Spawner_enemy_shoot>(), nullptr);
  EXPECT_NE(tasks[10].target<Energy_test>(), nullptr);
  EXPECT_NE(tasks[12].target<Focus_test>(), nullptr);
  EXPECT_EQ(tasks[0].target<Timed_task>()->timer.period, 3.3);
  EXPECT_EQ(tasks[13].target<Timed_task>()->timer.period, 1.5);
}

TEST_F(Tutorial_level, a_death_starts_over_one_task_back_4_seconds_later) {
  struct Row {
    int progress;
    std::size_t tasks_after; // 17 - the progress after the restart
  };
  // Progress 0 has no earlier task and stays at 0, 1 goes back to 0, and 10 goes back to 9, which
  // leaves 17 - 9 = 8 tasks.
  for (const Row row : {Row{0, 17}, Row{1, 17}, Row{10, 8}}) {
    SCOPED_TRACE(row.progress);
    Level_tutorial level;
    Level_tutorial::Impl& state = level.state();
    state.progress = row.progress;
    // Rebuilds the queue from progress: the tasks already passed are left out.
    state.init_tasks();
    ASSERT_EQ(state.tasks.size(), 17u - row.progress);
    Entity* stray = ryx::entity_mgr->make_entity(nullptr, "enemy.tutorial", {10, 10});
    // The restart clears the entities and the pointer with them, so the check afterwards asks by
    // uid.
    const std::uint16_t stray_uid = stray->uid;
    run->tick(tick_dt); // the entities join
    player()->status.clear(live);
    // Leftovers of the interrupted task; the restart has to wipe both.
    state.text = U"hint";
    state.add_vel = true;
    const Entity* dead = player();
    // 959 ticks, one short of 4 s; the single update below is the 960th and restarts.
    for (int tick = 0; tick < 4 * 240 - 1; ++tick)
      level.update({}, tick_dt);
    EXPECT_EQ(player(), dead);
    level.update({}, tick_dt);
    EXPECT_EQ(state.progress, std::max(row.progress - 1, 0));
    EXPECT_EQ(state.tasks.size(), row.tasks_after);
    ASSERT_NE(player(), nullptr);
    EXPECT_NE(player(), dead);
    EXPECT_TRUE(player()->status.get(live));
    EXPECT_EQ(player()->phys.pos, Vec(256, 292));
    EXPECT_EQ(ryx::entity_mgr->find_entity(stray_uid), nullptr);
    EXPECT_TRUE(ryx::entity_mgr->entities().empty()); // the new player joins at the next tick
    EXPECT_EQ(state.text, row.progress == 10 ? U"Energy" : U""); // the new front task ran
    EXPECT_FALSE(state.add_vel);
    EXPECT_NEAR(state.time, 0.01, 1e-12); // the restart's update counted one loop pass
    // Takes away this row's player, so the next level starts without it.
    ryx::entity_mgr->clear();
  }
}

TEST_F(Tutorial_level, time_follows_the_loop_unless_it_lags_and_the_offset_the_shake) {
  Level_tutorial level;
  Level_tutorial::Impl& state = level.state();
  // With no tasks left, nothing but the level's own update changes the state.
  state.tasks.clear();
  level.update({30, 40}, tick_dt);
  EXPECT_NEAR(state.time, 0.01, 1e-12);
  graphic::render_lag = true;
  level.update({30, 40}, tick_dt);
  // One ordinary update added real_dt, and this one, with the lag flag set, added tick_dt instead.
  EXPECT_NEAR(state.time, 0.01 + tick_dt, 1e-12);
  EXPECT_EQ(state.view_offset, Vec()); // no shake
  state.add_vel = true;
  level.update({30, 40}, tick_dt);
  // The velocity passes into the offset only while add_vel is set; the same velocity gave a zero
  // offset before.
  EXPECT_EQ(state.view_offset, Vec(30, 40));
  ryx::camera->shake = Camera::max_shake;
  level.update({0, 0}, tick_dt);
  // Only the length is checked, since the direction is not fixed. The offset is replaced in each
  // update, not summed: otherwise the earlier (30, 40), 50 long, would still be in it.
  EXPECT_NEAR(length(state.view_offset), 9, 1e-4);
  ryx::entity_mgr->clear(); // no player: no shake, no death check
  level.update({30, 40}, tick_dt);
  EXPECT_EQ(state.view_offset, Vec(30, 40));
}

// The pattern as written, in 64 bits; the low byte is all that counts.
Pal8 pattern_at(int x, int y, std::int64_t t, Veci offset, bool add_vel) {
  // At 20000 s t is 300000, so near the corner this is about 75000 × -75000, or -5.6 thousand
  // million, too much for 32 bits. The shifts round negative values down.
  const std::int64_t a = ((x + offset.x + t) >> 2) * ((y + offset.y - t) >> 2);
  const std::int64_t b = (x - offset.x + t) ^ (y - offset.y - t);
  const std::int64_t p = ((a << 4) | t) ^ (a & t);
  const std::int64_t q = ((b >> 2) | t) ^ (b & t);
  // For x = y = 8 with t and offset 0, a is 4 and b is 0, so p is 64 and q is 0. Then p & q is 0,
  // while p | q is 64: add_vel changes the picture even where the offset does not.
  return blend_sub_safe(Pal8(140), Pal8(static_cast<int>((add_vel ? p | q : p & q) & 0xFF)));
}

TEST_F(Tutorial_level, draws_the_pattern_darkened) {
  Level_tutorial level;
  Level_tutorial::Impl& state = level.state();
  struct Row {
    double time;
    Vec offset;
    bool add_vel;
  };
  for (const Row row : {Row{0, {}, false}, Row{2.5, {7.9f, -3.2f}, false},
                        Row{2.5, {7.9f, -3.2f}, true}, Row{12345.6, {-60, 20}, true},
                        Row{20000, {3, 4}, false}}) { // 20000 s: the product passes 2^31
    state.time = row.time;
    state.view_offset = row.offset;
    state.add_vel = row.add_vel;
    Image frame(512, 384);
    level.draw(frame);
    // Cut to a whole number before use: 2.5 s gives 37.5 and so 37.
    const auto t = static_cast<std::int64_t>(15 * row.time);
    // Counts the differing pixels, so a broken pattern fails once per row and not up to 196608
    // times.
    int wrong = 0;
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x)
        wrong += frame(x, y) != pattern_at(x, y, t, Veci(row.offset), row.add_vel);
    EXPECT_EQ(wrong, 0) << row.time << " " << row.add_vel;
  }
}

TEST_F(Tutorial_level, shows_the_hint_over_a_backdrop_with_a_pulsing_alpha) {
  load_fonts();
  Level_tutorial level;
  Level_tutorial::Impl& state = level.state();
  // Held still, so the pattern behind the text is the same in both frames and plain can serve as
  // the base.
  state.time = 3;
  Image plain(512, 384);
  level.draw(plain);
  state.text = U"Hint\nline";
  const Veci size = graphic::font->text_size(state.text);
  // The top left corner of a text block centred on (256, 192); the halves are whole-number
  // divisions.
  const Vec pos(256 - size.x / 2, 192 - size.y / 2);
  // The four pairs fit 150 + (frames / 3) % 105: 314 / 3 is 104 and gives 254, while 315 / 3 is
  // 105 and wraps back to 150.
  for (const auto& [frames, alpha] :
       {std::pair(0u, 150), std::pair(3u, 151), std::pair(314u, 254), std::pair(315u, 150)}) {
    graphic::frame_count = frames;
    Image expected = plain;
    // The backdrop reaches 11 pixels past the text on each side, hence 22 more in width and
    // height. It comes before the text, or it would cover it.
    draw_rect_readable(expected, Rect(pos.x - 11, pos.y - 11, size.x + 22, size.y + 22), Pal8(0));
    graphic::font->draw(expected, Veci(pos), state.text, blend_alpha, alpha);
    Image frame(512, 384);
    level.draw(frame);
    EXPECT_EQ(frame.pixels, expected.pixels) << frames;
    // Makes sure that the hint left a mark at all.
    EXPECT_NE(frame.pixels, plain.pixels);
  }
}

TEST_F(Tutorial_level, hints_bracket_the_keys_held_and_name_unbound_keys_with_nothing) {
  EXPECT_EQ(motion_keys_hint(), U"Move:\nLeft -  A \nRight -  D \nUp -  W \nDown -  S ");
  // A held key gets brackets where a released one has spaces, so the line keeps its length. The
  // brackets differ by hint: braces for motion, angle for shoot, square for focus.
  hold({keycode::right, keycode::up});
  EXPECT_EQ(motion_keys_hint(), U"Move:\nLeft -  A \nRight - {D}\nUp - {W}\nDown -  S ");
  hold({keycode::shoot, keycode::focus});
  EXPECT_EQ(shoot_key_hint(), U"Shoot: <Z>");
  EXPECT_EQ(focus_key_hint(), U"Focus: [X]");
  hold({});
  EXPECT_EQ(shoot_key_hint(), U"Shoot:  Z ");
  EXPECT_EQ(focus_key_hint(), U"Focus:  X ");
  // Without an entry the label is empty, but the spaces or brackets around it stay.
  ryx::keys_info.clear();
  EXPECT_EQ(shoot_key_hint(), U"Shoot:   ");
  hold({keycode::up});
  EXPECT_EQ(motion_keys_hint(), U"Move:\nLeft -   \nRight -   \nUp - {}\nDown -   ");
}

TEST_F(Tutorial_level, a_timed_task_ends_with_its_function_or_its_time) {
  // An empty function makes a plain wait. Two quarters add up to 0.5 exactly, so this also shows
  // that reaching the period, not passing it, ends the task.
  Timed_task pause({}, 0.5);
  EXPECT_FALSE(pause(0.25));
  EXPECT_TRUE(pause(0.25));
  int calls = 0;
  // The function ends this one after 2 s, long before its 100 s are up.
  Timed_task early([&calls](Delta_time) { return ++calls == 2; }, 100);
  EXPECT_FALSE(early(1));
  EXPECT_TRUE(early(1));
}

TEST_F(Tutorial_level, the_movement_task_ends_when_the_fourth_key_is_first_held) {
  Level_tutorial level;
  // The task has to remember the keys: no two are held at once here, and the step with none held
  // must not forget those already pressed.
  Task_draw_motion_keys task{&level.state()};
  for (const auto keys :
       {std::initializer_list<keycode>{keycode::left},
        std::initializer_list<keycode>{keycode::right}, std::initializer_list<keycode>{},
        std::initializer_list<keycode>{keycode::up}}) {
    hold(keys);
    EXPECT_FALSE(task(tick_dt));
  }
  EXPECT_NE(level.state().text.find(U"Up - {W}"), utf32::npos);
  hold({keycode::down});
  EXPECT_TRUE(task(tick_dt));
}

TEST_F(Tutorial_level, border_bullets_count_their_firings_with_or_without_a_player) {
  Level_tutorial level;
  // Removes the player that the level made, so the bullets have nobody to aim at.
  ryx::entity_mgr->clear();
  Spawner_border_bullet task(&level.state());
  // Starts at 1 because the call that returns true ends the loop without reaching its body.
  int calls = 1;
  std::vector<int> counts;
  while (!task(0.3)) {
    ++calls;
    counts.push_back(task.count);
  }
  EXPECT_EQ(task.count, 0);
  EXPECT_EQ(calls,
            41); // a firing costs the tick twice: at 0.3 s a tick, one per call after the first
  // Without a player no bullet is made and the speed does not grow, yet the count still runs from
  // 40 down to 0, so the task can end.
  EXPECT_EQ(task.speed, 84);
  EXPECT_EQ(level.state().text,
            U"Move:\nLeft -  A \nRight -  D \nUp -  W \nDown -  S \n\nBullets!");
  run->tick(tick_dt);
  EXPECT_TRUE(ryx::entity_mgr->entities().empty());

  ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", {200, 100});
  Spawner_border_bullet aimed(&level.state());
  for (int call = 0; call < 6; ++call)
    aimed(0.3);
  // Six calls fire five times, and 40 - 5 = 35.
  EXPECT_EQ(aimed.count, 35);
  EXPECT_NEAR(aimed.speed, 84 + 5 * 1.8, 1e-4);
  run->tick(tick_dt);
  const std::vector<Entity*> bullets = live_named("bullet.sphere.wave.tutorial");
  ASSERT_EQ(bullets.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // A bullet takes the speed before it is raised for the next one: 84, 85.8, 87.6, 89.4, 91.2,
    // which leaves 93 in the task.
    EXPECT_NEAR(bullets[i]->phys.speed, 84 + i * 1.8, 1e-4);
    EXPECT_EQ(bullets[i]->anim.speed_scale, 0.8f);
  }
}

TEST_F(Tutorial_level, rows_of_bullet_pairs_rise_pause_and_fall_for_two_cycles) {
  Level_tutorial level;
  ryx::entity_mgr->set_collider(nullptr); // ticks without the threads of a resolve
  Up_speed_test task(&level.state());
  struct Row {
    real y, vx, scale;
  };
  std::vector<Row> rows;
  std::vector<int> quiet_runs;
  int quiet = 0;
  bool finished = false;
  // The limit of 400 calls makes a task that does not end fail the test and not hang it.
  for (int call = 0; call < 400 && !finished; ++call) {
    finished = task(0.1);
    run->tick(tick_dt);
    const std::vector<Entity*> fresh = live_named("bullet.sphere.wave.tutorial");
    if (fresh.empty()) {
      ++quiet;
      continue;
    }
    // A quiet run is stored when a row follows it, so silent calls after the last row would not be
    // counted.
    if (quiet)
      quiet_runs.push_back(quiet);
    quiet = 0;
    ASSERT_EQ(fresh.size(), 2u);
    // The tick has already moved the bullets, so the previous position is read. The pair starts 20
    // outside the canvas on either side: -20 and 512 + 20.
    EXPECT_EQ(fresh[0]->get_prev_pos().x, -20); // where it was made
    EXPECT_EQ(fresh[1]->get_prev_pos().x, 532);
    EXPECT_EQ(fresh[0]->get_prev_pos().y, fresh[1]->get_prev_pos().y);
    EXPECT_EQ(fresh[0]->phys.get_vel().x, -fresh[1]->phys.get_vel().x);
    EXPECT_EQ(dynamic_cast<Collidable&>(*fresh[0]).dmg, 4000);
    rows.push_back(
        {fresh[0]->get_prev_pos().y, fresh[0]->phys.get_vel().x, fresh[0]->anim.speed_scale});
    // Killed at once, so the next lookup finds just the new pair.
    for (Entity* bullet : fresh)
      bullet->status.clear(live);
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(task.cycles, 0);
  // Rising from H + 20, then from H + 30 after a cycle; the turn row lies above the canvas, the
  // row that ends a fall below it.
  std::vector<Row> expected;
  // From 404 the rise runs 379, 354 and so on to 54, 14 rows; from 414 it runs 389 to 39, 15 rows.
  // Each fall has 14 rows from -5 to 320. With the turn and end rows that makes 30 and 31, 61 in
  // all.
  for (const real start : {404.0f, 414.0f}) {
    for (real y = start - 25; y > 35; y -= 25)
      expected.push_back({y, 270, 2});
    expected.push_back({-30, 270, 0.9f});
    for (real y = -5; y < 334; y += 25)
      expected.push_back({y, 135, 0.9f});
    expected.push_back({414, 135, 2});
  }
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].y, expected[i].y) << i;
    EXPECT_NEAR(rows[i].vx, expected[i].vx, 1e-3) << i;
    EXPECT_EQ(rows[i].scale, expected[i].scale) << i;
  }
  ASSERT_EQ(quiet_runs.size(), 3u); // the 2.2 s pauses
  // 2.2 s is 22 calls of 0.1 s, and one fewer is accepted.
  for (const int pause : quiet_runs) {
    EXPECT_GE(pause, 21);
    EXPECT_LE(pause, 22);
  }
}

TEST_F(Tutorial_level, zigzag_enemies_hold_their_task_until_gone_or_off_the_screen) {
  Level_tutorial level;
  ryx::entity_mgr->set_collider(nullptr);
  hold({keycode::shoot});
  Spawner_enemy_noshoot task(&level.state());
  for (int call = 0; call < 15; ++call) { // 3.75 s
    EXPECT_FALSE(task(0.25));
    run->tick(tick_dt);
  }
  EXPECT_EQ(level.state().text, U"Shoot: <Z>");
  EXPECT_FALSE(task(0.25)); // 4 s: over, the enemies still there
  // The time for making enemies is up, but the task stays until those it has made are gone.
  EXPECT_TRUE(task.over);
  const std::vector<Entity*> enemies = live_named("enemy.tutorial");
  // A firing costs the tick twice: at 0.25 s a tick, one per call after the first.
  EXPECT_EQ(enemies.size(), 14u);
  // One more than the live ones: the enemy made in the last call has its uid noted but joins at
  // the next tick.
  EXPECT_EQ(task.uids.size(), 15u);
  for (const Entity* enemy : enemies) {
    EXPECT_NEAR(enemy->get_prev_pos().x, 256, 100); // swinging about the middle
    // Searches all callbacks, since the motion need not be the first or the only one.
    EXPECT_TRUE(std::ranges::any_of(enemy->update_cbs, [](cr<Entity::Update_cb> callback) {
      return callback.target<Zigzag_motion>() != nullptr;
    }));
    EXPECT_TRUE(enemy->status.get(remove_out_of_screen));
  }
  // For the task an enemy off the screen counts as gone, even though it is still alive.
  for (Entity* enemy : enemies)
    enemy->status.set(out_of_screen);
  EXPECT_FALSE(task(0.25)); // the last one, made in the last call, has not joined yet
  live_named("enemy.tutorial");
  // Lets the last enemy join, so that it can be killed below and the task has nobody left to wait
  // for.
  run->tick(tick_dt);
  for (Entity* enemy : live_named("enemy.tutorial"))
    enemy->status.clear(live);
  EXPECT_TRUE(task(0.25));
}

TEST_F(Tutorial_level, zigzag_motion_swings_while_falling) {
  Entity entity;
  Zigzag_motion motion;
  motion(entity, 0.25);
  motion(entity, 0.5);
  EXPECT_EQ(motion.t, 0.75f);
  // The time is added before the speed is worked out: t is 0.75, the angle 1.5, and cos(1.5) ×
  // 99.9 is about 7.07. The velocity is set, not added to, or the fall below would be twice 39.96
  // after two calls.
  EXPECT_NEAR(entity.phys.get_vel().x, std::cos(1.5) * 39.96 * 2.5, 1e-3);
  EXPECT_NEAR(entity.phys.get_vel().y, 39.96, 1e-3);
}

TEST_F(Tutorial_level, shooting_enemies_come_in_pairs_and_fall) {
  Level_tutorial level;
  Spawner_enemy_shoot task(&level.state());
  EXPECT_FALSE(task(0.8));
  run->tick(tick_dt);
  const std::vector<Entity*> pair = live_named("enemy.tutorial");
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0]->phys.pos.x, 20);
  // Mirrors the first: 512 - 20. Both fall straight down, so the tick has not changed their x.
  EXPECT_EQ(pair[1]->phys.pos.x, 492);
  EXPECT_NEAR(pair[0]->phys.get_vel().x, 0, 1e-3);
  EXPECT_NEAR(pair[0]->phys.get_vel().y, 60, 1e-3);
  EXPECT_EQ(pair[0]->update_cbs.size(), 1u);
}

TEST_F(Tutorial_level,
       the_energy_test_clears_its_hint_after_the_first_pause_and_ends_after_the_third) {
  Level_tutorial level;
  Level_tutorial::Impl& state = level.state();
  state.text = U"Energy";
  Energy_test task(&state);
  int calls = 0, pauses_seen = 0;
  bool was_paused = false;
  // The limit of 10000 calls is about 42 s, well over the 18 s expected, and stops a task that
  // does not end.
  while (!task(tick_dt) && calls < 10000) {
    ++calls;
    // Counts the moments when a pause begins, not the ticks it lasts.
    if (task.pause && !was_paused)
      ++pauses_seen;
    was_paused = task.pause;
    // The cycles count down from 3, so the hint must still be there until the first one is over.
    const bool cleared = task.cycles < 3;
    EXPECT_EQ(state.text.empty(), cleared) << calls;
  }
  EXPECT_EQ(task.cycles, 0);
  EXPECT_EQ(pauses_seen, 3);
  // The run was not ticked during the loop, so all the enemies are still waiting and join together
  // here, before any could move away or die.
  run->tick(tick_dt);
  // Three cycles of eight rows of eleven (x = 0 to 500).
  EXPECT_EQ(live_named("enemy.tutorial").size(), 3u * 8 * 11);
  // About 3 × (8 × 0.3666 + 3) s.
  EXPECT_NEAR(calls * tick_dt, 3 * (8 * 0.3666 + 3), 0.2);
}

TEST_F(Tutorial_level, the_focus_test_narrows_the_rain_then_adds_a_second_rain) {
  Level_tutorial level;
  Level_tutorial::Impl& state = level.state();
  Focus_test task(&state);
  int calls = 0;
  // -1 means not seen yet, so only the first call that shows the change is recorded.
  int first_quiet_hint = -1, second_phase_at = -1;
  real gap_before_quiet = 0;
  real gap_before = task.gap_x;
  while (!task(tick_dt) && calls < 20000) {
    ++calls;
    EXPECT_TRUE(state.add_vel);
    if (first_quiet_hint < 0 && state.text.empty()) {
      first_quiet_hint = calls;
      // The gap as the call before left it, which is what this call saw when it cleared the hint.
      // Exactly 64 shows that the shrinking stops at that limit.
      gap_before_quiet = gap_before;
    }
    gap_before = task.gap_x;
    if (second_phase_at < 0 && task.second_phase)
      second_phase_at = calls;
  }
  // The call that returned true did not reach the loop body.
  ++calls;
  // The gap shrinks by 0.01717 per call, so it reaches 64 after about 2680 calls; the hint
  // goes on the call after.
  EXPECT_NEAR(first_quiet_hint, 2680, 2);
  // The gap starts at 110 and has 46 to lose, and 46 / 0.01717 is about 2679 calls.
  EXPECT_EQ(gap_before_quiet, 64);
  EXPECT_EQ(task.gap_x, 64);
  EXPECT_EQ(task.gap_y, 64);
  EXPECT_NEAR(second_phase_at * tick_dt, 18.5, 0.01);
  // The second phase is as long as the first, so the task takes 37 s or about 8880 calls, well
  // under the limit of 20000.
  EXPECT_NEAR((calls - second_phase_at) * tick_dt, 18.5, 0.01);
  EXPECT_TRUE(task.done);
}

TEST_F(Tutorial_level, the_focus_rain_comes_from_the_top_and_later_the_left) {
  Level_tutorial level;
  Focus_test task(&level.state());
  hold({keycode::focus});
  EXPECT_FALSE(task(0.23));
  EXPECT_EQ(level.state().text, U"Focus: [X]");
  run->tick(tick_dt);
  std::vector<Entity*> drops = live_named("enemy.tutorial.bullet");
  ASSERT_EQ(drops.size(), 5u); // x = 25, 135, 245, 355, 465
  EXPECT_EQ(drops[4]->get_prev_pos(), Vec(465, -20));
  EXPECT_NEAR(drops[0]->phys.get_vel().x, 0, 1e-3);
  EXPECT_NEAR(drops[0]->phys.get_vel().y, 90, 1e-3);
  EXPECT_TRUE(drops[0]->status.get(ignore_self_type));
  // Leaves only the next two rows to be counted below.
  for (Entity* drop : drops)
    drop->status.clear(live);
  // Set by hand to skip the 18.5 s before the second rain. The gaps are put back to 110 because
  // the first call has already shrunk them a little.
  task.second_phase = true;
  task.gap_x = task.gap_y = 110;
  task(0.23);
  run->tick(tick_dt);
  drops = live_named("enemy.tutorial.bullet");
  // The row from the top comes first, then the one from the left, whose next y, 465, would lie
  // below the canvas of 384. So index 8 is the last bullet from the left.
  ASSERT_EQ(drops.size(), 5u + 4); // y = 25, 135, 245, 355
  EXPECT_EQ(drops[8]->get_prev_pos(), Vec(-20, 355));
  EXPECT_NEAR(drops[8]->phys.get_vel().x, 90, 1e-3);
  EXPECT_NEAR(drops[8]->phys.get_vel().y, 0, 1e-3);
}

TEST_F(Tutorial_level, the_last_task_saves_the_position_completes_and_ends_the_levels) {
  for (const bool with_player : {true, false}) {
    SCOPED_TRACE(with_player);
    ryx::level_mgr =
        std::make_unique<Level_mgr>(std::deque<Level_maker>{g_game_levels.at("tutorial")});
    // A marker that the game would not produce here: it must be overwritten when there is a player
    // and survive when there is none.
    ryx::level_mgr->player_pos = {1, 2};
    ryx::level_mgr->level_order_update();
    auto& level = dynamic_cast<Level_tutorial&>(*ryx::level_mgr->level());
    // Skips the first 16 tasks, so the queue holds just the last one.
    level.state().progress = 16;
    level.state().init_tasks();
    ASSERT_EQ(level.state().tasks.size(), 1u);
    if (with_player) {
      player()->phys.pos = {123, 45};
    } else {
      ryx::entity_mgr->clear();
    }
    ryx::need_tutorial = true;
    // Weak, so it can show that the level is destroyed. The tick below does that, so the reference
    // level must not be used after it.
    const Weak<Level> made = ryx::level_mgr->level();
    run->tick(tick_dt);
    EXPECT_EQ(ryx::level_mgr->player_pos, with_player ? Vec(123, 45) : Vec(1, 2));
    EXPECT_FALSE(ryx::need_tutorial);
    EXPECT_EQ(ryx::level_mgr->level(), nullptr);
    EXPECT_TRUE(made.expired());
    // The queue is empty, but it takes one more tick to find that out and set the flag.
    EXPECT_FALSE(ryx::level_mgr->levels_over);
    run->tick(tick_dt);
    EXPECT_TRUE(ryx::level_mgr->levels_over);
  }
}

TEST_F(Tutorial_level, the_entities_file_holds_the_tutorial_s_types) {
  for (const Cstr name :
       {"enemy.tutorial", "enemy.tutorial.bullet", "bullet.sphere.wave.tutorial"}) {
    // The tasks and the lookups in the tests above rely on these names, so a renamed entry shows
    // up here by name.
    Entity* made = ryx::entity_mgr->make_entity(nullptr, name, {100, 100});
    EXPECT_NE(made, nullptr) << name;
    EXPECT_NE(dynamic_cast<Collidable*>(made), nullptr) << name;
  }
}

} // namespace
