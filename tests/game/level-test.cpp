/*
 * Steps a Level_mgr by hand and checks when it makes, updates, finishes and replaces levels.
 * Made_levels hands out makers whose levels count their own updates and keeps a shared pointer to
 * each, so a test can look at a level after the manager has let go of it. The later tests leave
 * the manager out: they update a level directly to time its death check, read the g_game_levels
 * table and run a task queue through run_level_tasks. Much of the state is global
 * (ryx::entity_mgr, ryx::task_mgr, ryx::sound_mgr, ryx::scene_mgr), so the fixture installs a new
 * entity manager before each of its tests.
 */
#include "game/level/level-mgr.hpp"

#include <gmock/gmock.h>

#include "engine/sound/sound-mgr-nosound.hpp"
#include "engine/task/task-mgr.hpp"
#include "entity-support.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/level/level-empty.hpp"
#include "game/level/level-task.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/cmd/cmd-level.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "scene-ticks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "util/error.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A level that counts its updates and completes on the update its script asks for.
struct Script_level : Level {
  Str name;
  int updates = 0;
  int complete_on = 0; // 0: never

  explicit Script_level(Str name, int complete_on = 0)
      : name(std::move(name)), complete_on(complete_on) {}

  void update(cr<Vec> player_vel, Delta_time dt) override {
    // The base update holds the death check, so the death tests depend on this call.
    Level::update(player_vel, dt);
    // Assigned anew in each update, so it is true for one update only. With complete_on = 2 the
    // counts 1, 2, 3 give false, true, false; the count starts at 1, so 0 matches nothing.
    complete = ++updates == complete_on;
  }
  void draw(Image&) const override {}
  Str level_name() const override { return name; }
};

// Every level a maker made, in order.
struct Made_levels {
  std::vector<Shared<Script_level>> levels;

  // The maker keeps a pointer to this object, which must therefore outlive it and stay in place.
  // The name is captured by value because the maker runs long after the caller's string may be
  // gone.
  Level_maker maker(cr<Str> name, int complete_on = 0) {
    return [this, name, complete_on] {
      levels.push_back(std::make_shared<Script_level>(name, complete_on));
      return levels.back();
    };
  }
};

struct Counting_task : Task {
  // A reference to the test's own counter, so the count can be read after the task manager has
  // dropped the task.
  int& ends;
  explicit Counting_task(int& ends) : ends(ends) {}
  void on_end() override { ++ends; }
};

struct Level_test : testing::Test {
  Made_levels made;

  Level_test() { ryx::entity_mgr = std::make_unique<Entity_mgr>(); }

  static void step(Level_mgr& manager) { manager.update({}, tick_dt); }
};

TEST_F(Level_test, without_makers_the_first_step_ends_the_levels) {
  // Captures before the manager exists, because the warning about missing makers comes from its
  // constructor.
  const Log_capture log;
  Level_mgr manager({});
  EXPECT_THAT(log.text(), HasSubstr("Генераторы уровней не заданы"));
  // Building with an empty queue does not end the levels yet; the first update finds nothing to
  // make and sets the flag.
  EXPECT_FALSE(manager.levels_over);
  step(manager);
  EXPECT_TRUE(manager.levels_over);
  EXPECT_EQ(manager.level(), nullptr);
  EXPECT_EQ(log.count("empty m_level"), 1);
  EXPECT_EQ(log.count("выбран уровень"), 0);
  EXPECT_TRUE(manager.visible);
  EXPECT_EQ(manager.player_pos, Vec());
}

TEST_F(Level_test, a_level_is_made_and_updated_in_one_tick_and_named_once) {
  Level_mgr manager({made.maker("First")});
  const Log_capture log;
  step(manager);
  ASSERT_EQ(made.levels.size(), 1u);
  EXPECT_EQ(manager.level(), made.levels[0]);
  EXPECT_EQ(made.levels[0]->updates, 1);
  // The maker leaves the queue in the step that calls it.
  EXPECT_TRUE(manager.makers().empty());
  step(manager);
  step(manager);
  EXPECT_EQ(made.levels[0]->updates, 3);
  EXPECT_EQ(log.count("выбран уровень: \"First\""), 1);
  EXPECT_FALSE(manager.levels_over);
}

TEST_F(Level_test, a_level_is_finished_in_the_step_it_completes_then_the_next_comes) {
  Level_mgr manager({made.maker("A", 2), made.maker("B", 1)});
  step(manager);
  step(manager);
  EXPECT_EQ(manager.level(), nullptr); // A completed in its second update
  // The step that finishes A does not go on to make B; that waits for the next step.
  EXPECT_EQ(made.levels.size(), 1u);
  step(manager); // B: made, updated and complete at once
  EXPECT_EQ(made.levels.size(), 2u);
  EXPECT_EQ(made.levels[1]->updates, 1);
  EXPECT_EQ(manager.level(), nullptr);
  // The queue is empty by now, but the flag is set by a later step that looks for a maker and
  // finds none.
  EXPECT_FALSE(manager.levels_over);
  step(manager);
  EXPECT_TRUE(manager.levels_over);
}

TEST_F(Level_test, finishing_empties_the_task_list_without_end_hooks_and_clears_the_entities) {
  int ends = 0;
  ryx::task_mgr.add(std::make_shared<Counting_task>(ends));
  Level_mgr manager({made.maker("A", 1)});
  // Set by hand so that the finish has something to clear: this single step makes A, completes it
  // and finishes it.
  ryx::entity_mgr->set_collider(std::make_shared<Collider_2d_tree>(6));
  step(manager);
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
  // The task is dropped from the list, not ended, so on_end does not run.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(ryx::entity_mgr->collider(), nullptr);
}

TEST_F(Level_test, set_level_starts_at_once_from_every_state) {
  { // waiting: the queue stays as it is
    Level_mgr manager({made.maker("queued")});
    manager.set_level(made.maker("direct"));
    EXPECT_EQ(manager.level()->level_name(), "direct");
    // set_level makes the level but leaves its first update to the next step.
    EXPECT_EQ(made.levels.back()->updates, 0);
    EXPECT_EQ(manager.makers().size(), 1u);
  }
  { // running: the old level is finished first
    Level_mgr manager({made.maker("old")});
    step(manager);
    // Weak, so that this variable does not keep the level alive and hide an owner left in the
    // manager.
    const Weak<Script_level> old = made.levels.back();
    ryx::entity_mgr->set_collider(std::make_shared<Collider_2d_tree>(6));
    manager.set_level(made.maker("new"));
    EXPECT_EQ(manager.level()->level_name(), "new");
    EXPECT_EQ(ryx::entity_mgr->collider(), nullptr);
    // Drops the test's own pointers. If the manager still held the old level, it would not expire
    // here; the new one lives on in the manager.
    made.levels.clear();
    EXPECT_TRUE(old.expired());
  }
  { // exhausted: levels_over stays, and the set level is played
    Level_mgr manager({});
    step(manager);
    // Completes in its second update, so the two steps below play it to its end although
    // levels_over is already set.
    manager.set_level(made.maker("late", 2));
    EXPECT_TRUE(manager.levels_over);
    step(manager);
    step(manager);
    EXPECT_EQ(manager.level(), nullptr);
  }
}

TEST_F(Level_test, an_empty_maker_throws_after_the_old_level_is_finished) {
  Level_mgr manager({made.maker("old")});
  step(manager);
  int ends = 0;
  // Added after the step, so an empty list at the end proves that the old level was finished
  // before the empty maker was called and threw.
  ryx::task_mgr.add(std::make_shared<Counting_task>(ends));
  EXPECT_THROW(manager.set_level(Level_maker()), std::bad_function_call);
  EXPECT_EQ(manager.level(), nullptr);
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Level_test, a_maker_that_throws_stays_queued) {
  int calls = 0;
  Level_mgr manager({[&calls]() -> Shared<Level> {
    if (++calls == 1)
      throw ryx::Error("no tilemap");
    return std::make_shared<Script_level>("second try");
  }});
  EXPECT_THROW(step(manager), ryx::Error);
  EXPECT_EQ(manager.level(), nullptr);
  // A maker is taken off the queue after it has returned a level, so one that throws is called
  // again in the next step.
  EXPECT_EQ(manager.makers().size(), 1u);
  step(manager);
  EXPECT_EQ(manager.level()->level_name(), "second try");
  EXPECT_TRUE(manager.makers().empty());
}

TEST_F(Level_test, the_death_check_runs_only_while_the_player_is_dead) {
  Script_level level("L");
  int deaths = 0;
  level.on_death = [&deaths] { ++deaths; };
  // Plays whole ticks at 240 a second, and the 0.5 rounds to the nearest: 3.99 s is 958 ticks and
  // 0.02 s is 5, so the two runs together pass the 960 ticks of 4 s.
  auto run = [&level](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 240 + 0.5); ++i)
      level.update({}, tick_dt);
  };

  run(10); // no player
  EXPECT_EQ(deaths, 0);
  // Nothing hands this player to the level; building it is enough for the level to find it.
  Player player;
  run(10); // alive
  EXPECT_EQ(deaths, 0);
  player.status.clear(Entity_flag::live);
  // Time spent alive does not count. If the 10 s above did, 2 s would be left over from them and
  // the call would come after 2 more.
  run(3.99);
  EXPECT_EQ(deaths, 0);
  run(0.02);
  EXPECT_EQ(deaths, 1); // at 4 s
  run(3.96);
  EXPECT_EQ(deaths, 1);
  run(0.04);
  EXPECT_EQ(deaths, 2); // at 8 s
  level.update({}, 9);  // two periods in one tick: one call
  EXPECT_EQ(deaths, 3);
  // An empty action has to be skipped, since calling an empty std::function would throw.
  level.on_death = nullptr;
  level.update({}, 9);
  EXPECT_EQ(deaths, 3);
}

struct Counting_sound_mgr : Sound_mgr_nosound {
  int& kills;
  explicit Counting_sound_mgr(int& kills) : kills(kills) {}
  void kill_all() override { ++kills; }
};

struct Game_over_marker : Scene {
  void update(Delta_time) override {}
  void draw(Image&) override {}
  Str name() const override { return game_over_scene_name; }
};

TEST_F(Level_test, the_default_death_action_silences_queues_the_scene_and_maybe_a_palette) {
  const Game_dir dir; // no palette files: a random palette only logs that it has none
  int kills = 0;
  ryx::sound_mgr = std::make_unique<Counting_sound_mgr>(kills);
  Script_level level("L");
  Player player;
  player.status.clear(Entity_flag::live);
  // Without a maker the first death takes the path that logs the missing scene. It must still
  // silence the sound and must not throw.
  get_scene_makers().erase(game_over_scene_name);
  {
    const Log_capture log;
    // One update as long as the whole period is enough for exactly one call.
    level.update({}, Level::death_period); // no scene maker
    EXPECT_EQ(kills, 1);
    EXPECT_THAT(log.text(), HasSubstr("no scene \"game over\""));
    EXPECT_EQ(log.count("нет файлов палитр"), 0);
  }
  add_scene_maker<Game_over_marker>(game_over_scene_name);
  ryx::rnd_pal_after_death = true;
  const Log_capture log;
  level.update({}, Level::death_period);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(log.count("нет файлов палитр"), 1);
  EXPECT_TRUE(ryx::scene_mgr.empty()); // queued for the next tick
  ryx::scene_mgr.update(tick_dt);
  ASSERT_EQ(ryx::scene_mgr.scenes().size(), 1u);
  EXPECT_EQ(ryx::scene_mgr.scenes()[0]->name(), "game over");
}

TEST_F(Level_test, the_empty_level_fills_254_and_installs_the_default_collider) {
  const Shared<Level> level = g_game_levels.at("empty")();
  EXPECT_EQ(level->level_name(), "Empty");
  EXPECT_NE(dynamic_cast<Collider_2d_tree*>(ryx::entity_mgr->collider().get()), nullptr);
  // Filled with 3 beforehand, so 35 pixels of 254 (7 × 5) show that the whole frame was painted.
  Image frame(7, 5, Pal8(3));
  level->update({}, 100);
  level->draw(frame);
  EXPECT_EQ(std::ranges::count(frame.pixels, Pal8(254)), 35);
  EXPECT_FALSE(level->complete);
  EXPECT_TRUE(ryx::entity_mgr->entities().empty());
}

TEST(Game_levels, are_keyed_by_lower_case_names_in_the_consoles_order) {
  Strs keys;
  for (const auto& entry : g_game_levels)
    keys.push_back(entry.first);
  // Not the alphabetical order (empty, space, tutorial), so the table has to keep an order of its
  // own.
  EXPECT_THAT(keys, ElementsAre("space", "tutorial", "empty"));
  for (const auto& entry : g_game_levels)
    EXPECT_TRUE(entry.second);
}

TEST(Level_tasks, run_one_task_a_tick_and_call_back_only_when_one_finishes) {
  std::vector<Str> calls;
  std::deque<Level_task> tasks;
  // Both callbacks run in list order for each finished task and get the dt of that tick.
  const std::vector<Level_task_callback> on_done{
      [&calls](Delta_time) { calls.push_back("first callback"); },
      [&calls](Delta_time dt) { calls.push_back("second callback " + std::to_string(dt)); }};
  run_level_tasks(tasks, on_done, 1); // empty: nothing at all
  EXPECT_TRUE(calls.empty());

  int waits = 0;
  tasks.emplace_back([&calls](Delta_time) {
    calls.push_back("at once");
    return true;
  });
  tasks.emplace_back([&calls, &waits](Delta_time) {
    calls.push_back("waiting");
    return ++waits == 2;
  });
  tasks.emplace_back([&calls](Delta_time) {
    calls.push_back("last");
    return true;
  });
  // Tick 1 finishes the first task, tick 2 leaves the second waiting, tick 3 finishes it, tick 4
  // finishes the last, and tick 5 finds an empty queue and adds nothing.
  for (int tick = 0; tick < 5; ++tick)
    run_level_tasks(tasks, on_done, 0.5);
  EXPECT_THAT(calls, ElementsAre("at once", "first callback", "second callback 0.500000", "waiting",
                                 "waiting", "first callback", "second callback 0.500000", "last",
                                 "first callback", "second callback 0.500000"));
  EXPECT_TRUE(tasks.empty());
}

} // namespace
