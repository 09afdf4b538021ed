/*
 * Types the level commands into the console over a Level_world and checks the messages, the
 * current level and the global managers behind them. Level_mgr holds the level that the level
 * command replaces and restart builds anew. Starting a level also empties the task list, which
 * decides how scripts go on. Tests that reset a manager do so after their setup, to see which
 * check of a command answers first.
 */
#include "game/util/cmd/cmd-level.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/resources.hpp"
#include "engine/task/task-mgr.hpp"
#include "game/console-fixture.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/space/space-state.hpp"
#include "level-support.hpp"
#include "support/recording-sound-mgr.hpp"
#include "util/file/archive.hpp"

namespace {

// The entity manager is checked before the level manager, so this text appears whenever both are
// missing.
const Str no_manager = "ryx::entity_mgr не инициализирован";

// The console over a run without makers: its level manager starts with no level.
struct Cmd_level : Console_test {
  // Takes the place of the sound manager, and its kill_alls counter tells whether restart got as
  // far as silencing the sounds.
  Recorded_sound recorded;
  Level_world world;

  Cmd_level() { world.dir.link_built_archive(); } // where restart opens the archive again

  static Level_mgr& levels() { return *ryx::level_mgr; }
  // Returns "none" when there is no level, so tests can compare names without a null check. The
  // name is the level's own, "Tutorial", and not the key "tutorial" from the table.
  static Str current() { return levels().level() ? levels().level()->level_name() : "none"; }
};

TEST_F(Cmd_level, levels_lists_the_keys_in_the_tables_order) {
  // The whole list arrives as one message with line breaks, so it is built as one string. It
  // follows g_game_levels and needs no change when a level is added.
  Str expected = "Avaliable game levels:\n";
  for (const auto& entry : g_game_levels)
    expected += "- " + entry.first + '\n';
  EXPECT_THAT(run("levels ignored"), ElementsAre(expected));
  ryx::level_mgr.reset();
  ryx::entity_mgr.reset();
  EXPECT_THAT(run("levels"), ElementsAre(expected)) << "needs no manager";
}

TEST_F(Cmd_level, level_starts_the_named_level_in_any_case) {
  // The typed name is matched without regard to case and reported as the lower-case key, and words
  // after it are ignored.
  const std::tuple<Str, Str, Str> cases[]{
      {"level Tutorial", "Level \"tutorial\" selected", "Tutorial"},
      {"level TUTORIAL", "Level \"tutorial\" selected", "Tutorial"},
      {"level tutorial extra", "Level \"tutorial\" selected", "Tutorial"},
      {"level sPace", "Level \"space\" selected", "Space"},
  };
  for (const auto& [line, shown, name] : cases) {
    // No level exists before the first case, hence the check. Marking the old level complete makes
    // it distinguishable, so a level that was merely kept would fail the last check of the loop.
    if (levels().level())
      levels().level()->complete = true; // marks the old one
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
    EXPECT_EQ(current(), name) << line;
    EXPECT_FALSE(levels().level()->complete) << line << ": a new level each time";
  }
}

TEST_F(Cmd_level, level_without_a_known_name_changes_nothing) {
  run("level space");
  // The address alone is compared later: the same object must still be current after both failed
  // lines, not another level of the same kind.
  const Level* space = levels().level().get();
  EXPECT_THAT(run("level"), failed("level", "need more arguments in level command"));
  EXPECT_THAT(run("level moon"), failed_undefined("level moon"));
  EXPECT_EQ(levels().level().get(), space);
}

TEST_F(Cmd_level, level_empty_leaves_no_entity_and_no_player) {
  run("level tutorial");
  // The player is looked for after a tick, as new entities join the manager's list during its
  // update.
  world.run->tick(1.0 / 240);
  ASSERT_NE(ryx::entity_mgr->player(), nullptr);
  EXPECT_THAT(run("level empty"), ElementsAre("Level \"empty\" selected"));
  world.run->tick(1.0 / 240);
  EXPECT_EQ(current(), "Empty");
  EXPECT_EQ(ryx::entity_mgr->player(), nullptr);
  EXPECT_TRUE(ryx::entity_mgr->entities().empty());
  // The empty level counts as a level like the others, so restart succeeds on it instead of
  // failing for want of one.
  EXPECT_THAT(run("restart"), ElementsAre("Level \"empty\" restarted"));
  EXPECT_EQ(current(), "Empty");
}

TEST_F(Cmd_level, restart_builds_the_current_level_again_from_its_start) {
  run("level space");
  // Refers into the state of the level that restart replaces. The full count is therefore saved
  // beforehand, and the new level's tasks are fetched afresh afterwards.
  auto& tasks = dynamic_cast<Level_space&>(*levels().level()).state().tasks;
  const std::size_t all_tasks = tasks.size();
  tasks.pop_front(); // as if the first wave had passed
  levels().level()->complete = true;
  // Both old pointers serve as addresses to compare with and are not followed after the restart.
  const Anim_mgr* old_anims = ryx::anim_mgr.get();
  const Archive* old_archive = ryx::archive.get();

  EXPECT_THAT(run("restart"), ElementsAre("Level \"space\" restarted"));
  ASSERT_EQ(current(), "Space");
  EXPECT_FALSE(levels().level()->complete);
  EXPECT_EQ(dynamic_cast<Level_space&>(*levels().level()).state().tasks.size(), all_tasks);
  EXPECT_EQ(recorded.sound->kill_alls, 1);
  EXPECT_NE(ryx::anim_mgr.get(), old_anims);
  EXPECT_NE(ryx::archive.get(), old_archive);
  EXPECT_NE(ryx::entity_mgr->player(), nullptr) << "the new level's player";
}

TEST_F(Cmd_level, restart_runs_without_a_sound_manager) {
  run("level tutorial");
  ryx::sound_mgr.reset();
  EXPECT_THAT(run("restart"), ElementsAre("Level \"tutorial\" restarted"));
  EXPECT_EQ(current(), "Tutorial");
}

TEST_F(Cmd_level, restart_without_a_level_fails_after_the_reload) {
  // Made directly through the manager, because no level is there to bring entities. The tick lists
  // it, so that the empty list after the restart has a meaning.
  ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", {10, 10});
  world.run->tick(1.0 / 240);
  ASSERT_FALSE(ryx::entity_mgr->entities().empty());
  const Anim_mgr* old_anims = ryx::anim_mgr.get();
  const Archive* old_archive = ryx::archive.get();

  // The reload comes before the attempt to start a level. The command fails at the end, yet the
  // sounds are stopped, the entities gone, and the archive and animations replaced.
  EXPECT_THAT(run("restart"), failed_undefined("restart"));
  EXPECT_EQ(recorded.sound->kill_alls, 1);
  EXPECT_NE(ryx::archive.get(), old_archive);
  EXPECT_TRUE(ryx::entity_mgr->entities().empty());
  EXPECT_EQ(ryx::entity_mgr->player(), nullptr);
  EXPECT_NE(ryx::anim_mgr.get(), old_anims);
  EXPECT_NE(ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", {10, 10}), nullptr)
      << "the types are registered again";
  EXPECT_EQ(current(), "none");
}

// Shows the order of the checks: the arguments first, then the entity manager, then the level
// manager. With just the level manager gone its own message appears, and a bare "level" complains
// about its argument although both are missing.
TEST_F(Cmd_level, every_level_command_but_levels_needs_the_managers) {
  run("level space");
  ryx::level_mgr.reset();
  EXPECT_THAT(run("level empty"), failed("level empty", "ryx::level_mgr не инициализирован"));
  EXPECT_THAT(run("restart"), failed("restart", "ryx::level_mgr не инициализирован"));
  ryx::entity_mgr.reset();
  for (const Str line : {"level empty", "restart"})
    EXPECT_THAT(run(line), failed(line, no_manager)) << line;
  EXPECT_THAT(run("level"), failed("level", "need more arguments in level command"));
  EXPECT_EQ(recorded.sound->kill_alls, 0) << "restart checks before its first step";
}

// Starting a level empties the task list, the script's own task too.
TEST_F(Cmd_level, a_line_by_line_script_stops_after_a_level_line) {
  run("level space");
  const Str script = world.dir.write("levels.txt", "print before\nlevel empty\nprint after\n");
  run("script " + script);
  // print puts a space after each word, hence the one at the end.
  EXPECT_THAT(step(), ElementsAre("before "));
  EXPECT_THAT(step(), ElementsAre("Level \"empty\" selected"));
  // The line "print after" is never reached: the script task was dropped from the list together
  // with the others.
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ryx::task_mgr.size(), 0u);

  // This form runs all lines within one step of its task, so emptying the list in the middle does
  // not stop it, and all five messages come at once.
  run("script_instant " + script);
  EXPECT_THAT(step(),
              ElementsAre("запуск скрипта \"" + script + '"', "before ", "Level \"empty\" selected",
                          "after ", "завершение скрипта \"" + script + '"'));
}

TEST_F(Cmd_level, level_completes_the_keys) {
  Strs every;
  for (const auto& entry : g_game_levels)
    every.push_back("level " + entry.first);
  EXPECT_EQ(cmd.command_matches("level"), every);
  // A prefix is enough to find a key, but a further word after it, as in the next check, ends the
  // offers for keys.
  EXPECT_EQ(cmd.command_matches("level t"), Strs{"level tutorial"});
  EXPECT_EQ(cmd.command_matches("level t x"), (Strs{"level ", "levels "}))
      << "no key, so the command names are offered";
}

} // namespace
