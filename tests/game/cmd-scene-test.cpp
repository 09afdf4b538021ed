/*
 * Checks the commands that change or list the scene stack: scene, scene_back and scene_order. The
 * first two only queue their change, so the tests call idle(1) before they expect stack() to
 * differ. Each test starts over a single scene that shows as "below", and a refused line must
 * leave the stack as it was. Failures are checked on the screen, which gets one short line, and in
 * some tests in the log, which also gives the cause.
 */
#include "game/util/cmd/cmd-scene.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "game/console-fixture.hpp"
#include "game/util/scene-mgr.hpp"
#include "scene-fixture.hpp"
#include "support/bad-inputs.hpp"
#include "support/log-capture.hpp"
#include "util/text.hpp"

namespace {

// The console over a scene stack holding a Still_scene.
struct Cmd_scene : Console, Scene_test {
  // The added scene is queued like any other, so without the idle the tests would start on an
  // empty stack.
  Cmd_scene() {
    ryx::scene_mgr.add(std::make_shared<Still_scene>());
    idle(1);
  }
};

// The key is what the user types and name() is what stack() and scene_order show, so the two must
// agree. Each row's function is really called, and must return a scene.
TEST_F(Cmd_scene, the_table_holds_each_scene_under_its_name) {
  Strs keys;
  for (const auto& row : scene_table()) {
    keys.push_back(row.first);
    const Shared<Scene> made = row.second();
    ASSERT_TRUE(made) << row.first;
    EXPECT_EQ(made->name(), row.first);
  }
  EXPECT_THAT(keys, UnorderedElementsAre("palette select", "BGP select", "game pause", "HUD select",
                                         "main menu", "game over", "graphic", "Scene_dummy",
                                         "debug", "game", "EPGE", "CMD"));
}

TEST_F(Cmd_scene, scene_opens_the_named_scene_over_the_top_one) {
  EXPECT_THAT(run("scene palette select"), IsEmpty());
  EXPECT_EQ(stack(), Strs{"below"}) << "queued until the next tick";
  idle(1);
  EXPECT_EQ(stack(), (Strs{"below", "palette select"}));

  // Scene names contain spaces, so the words are joined again with one space between them; extra
  // spaces in the typed line make no difference. A scene may also be on the stack more than once.
  EXPECT_THAT(run("scene    Scene_dummy  "), IsEmpty());
  run("scene  palette    select");
  idle(1);
  EXPECT_EQ(stack(), (Strs{"below", "palette select", "Scene_dummy", "palette select"}));
}

TEST_F(Cmd_scene, scene_reports_every_failure_with_the_key) {
  // Names are matched by case. The report shows the joined key, so "palette   Select" comes back
  // with one space.
  const std::pair<Str, Str> cases[]{
      {"scene", "need args for scene_select"},
      {"scene Main menu", "error while going to scene \"Main menu\""},
      {"scene cmd", "error while going to scene \"cmd\""},
      {"scene  palette   Select", "error while going to scene \"palette Select\""},
  };
  for (const auto& [line, shown] : cases)
    EXPECT_THAT(run(line), failed(line, shown)) << line;
  // The idle would bring up a scene that a failed line had queued after all.
  idle(1);
  EXPECT_EQ(stack(), Strs{"below"});
}

// The screen keeps the one line; the log gives the cause beneath it.
TEST_F(Cmd_scene, a_throwing_constructor_is_reported_as_going_to_the_scene) {
  graphic::font_mono.reset(); // the debug menu's font
  const Log_capture log;
  EXPECT_THAT(run("scene debug"), failed("scene debug", "error while going to scene \"debug\""));
  // The order matters: first the report that was also shown, then a second error entry with the
  // cause.
  EXPECT_TRUE(has_in_order(log.text(), {"error while going to scene \"debug\"\n", "\nError   | ",
                                        "caused by: in ", ": empty font\n"}))
      << log.text();
  idle(1);
  EXPECT_EQ(stack(), Strs{"below"});
}

// A damaged game file once left only the one line; the log now says which file and why.
TEST_F(Cmd_scene, a_game_over_damaged_files_logs_the_file_beneath_the_report) {
  const Str entities = "scripts/gameplay/entities.json", anims = "scripts/gameplay/animation.json";
  // In the second row entities.json is whole and names the animation "star", so loading gets as
  // far as animation.json, which breaks off in the middle.
  const std::tuple<Str, Str, Str> damaged[]{
      // the file to blame, entities.json, animation.json
      {entities, bad_input_text("entities/entities-truncated.json"), "{}"},
      {anims, R"({"star": {"type": "particle", "animation": {"name": "star"}}})",
       R"({"animations": {"star": {"frames": )"},
  };
  // Must come before the loop: while an archive is set, the files written below would not be the
  // ones read.
  ryx::archive.reset(); // the resources come from the scratch folder
  for (const auto& [file, entities_text, anims_text] : damaged) {
    dir.write("resources/" + entities, entities_text);
    dir.write("resources/" + anims, anims_text);
    const Log_capture log;
    EXPECT_THAT(run("scene game"), failed("scene game", "error while going to scene \"game\""));
    EXPECT_TRUE(has_in_order(log.text(), {"error while going to scene \"game\"\n", "\nError   | ",
                                          "caused by: ", in_quotes(file)}))
        << log.text();
  }
  idle(1);
  EXPECT_EQ(stack(), Strs{"below"});
}

// The order is the table's own, not an alphabetical one made for completion. When no scene name
// fits, the names of commands that begin with the first word are offered instead.
TEST_F(Cmd_scene, scene_completes_names_in_the_tables_order) {
  Strs every;
  for (const auto& row : scene_table())
    every.push_back("scene " + row.first);
  EXPECT_EQ(cmd.command_matches("scene"), every);
  EXPECT_EQ(cmd.command_matches("scene pa"), Strs{"scene palette select"});
  EXPECT_EQ(cmd.command_matches("scene pa x"), Strs{"scene palette select"})
      << "words after the first play no part";
  EXPECT_EQ(cmd.command_matches("scene BGP"), Strs{"scene BGP select"});
  EXPECT_EQ(cmd.command_matches("scene bgp"), (Strs{"scene ", "scene_back ", "scene_order "}))
      << "case-sensitive: no name, so the command names are offered";
}

TEST_F(Cmd_scene, scene_back_queues_pops) {
  // Three scenes on top of "below" make four, the height from which each row starts.
  for (int i = 0; i < 3; ++i)
    run("scene Scene_dummy");
  idle(1);
  // Without a count one scene goes, leaving 3; "2x" is read as 2 and leaves 2.
  const std::tuple<Str, std::size_t> cases[]{
      {"scene_back", 3},
      {"scene_back 0", 4},
      {"scene_back 2x", 2},
  };
  for (const auto& [line, left] : cases) {
    EXPECT_THAT(run(line), IsEmpty()) << line;
    idle(1);
    EXPECT_EQ(stack().size(), left) << line;
    // Refills the stack to four scenes, so that each row's result does not depend on the one
    // before.
    while (stack().size() < 4) {
      run("scene Scene_dummy");
      idle(1);
    }
  }
  // Text that does not start with a number, and a number too large to read, both end in the
  // undefined error, while a negative count has a message of its own.
  for (const Str line : {"scene_back x", "scene_back 99999999999"})
    EXPECT_THAT(run(line), failed_undefined(line));
  EXPECT_THAT(run("scene_back -1"),
              failed("scene_back -1", "scene_back needs a count of 0 or more"));
  idle(1);
  EXPECT_EQ(stack().size(), 4u);
  // The stack never became empty here, so no exit may have been asked for.
  EXPECT_EQ(exits, 0);
}

TEST_F(Cmd_scene, a_second_game_is_refused_while_one_runs) {
  ryx::get_time = [] { return 0.0; };
  EXPECT_THAT(run("scene game"), IsEmpty());
  // The refusal does not wait for the stack: a game that is made but still queued already counts.
  EXPECT_THAT(run("scene game"), failed("scene game", "error while going to scene \"game\""))
      << "still queued";
  idle(1);
  EXPECT_THAT(run("scene game"), failed("scene game", "error while going to scene \"game\""));
  EXPECT_EQ(stack(), (Strs{"below", "game"}));
  // Clearing the manager lets go of the running game, after which a new one may be made.
  ryx::scene_mgr.clear();
  EXPECT_THAT(run("scene game"), IsEmpty()) << "once the first has gone";
}

TEST_F(Cmd_scene, a_huge_scene_back_ends_the_game) {
  run("scene CMD");
  idle(1);
  // Two scenes are on the stack and the count is far larger. Popping has to end with the last
  // scene, and the exit is asked for once, not once for each pop too many.
  EXPECT_THAT(run("scene_back 2000000000"), IsEmpty());
  idle(1);
  EXPECT_THAT(stack(), IsEmpty());
  EXPECT_EQ(exits, 1);
}

TEST_F(Cmd_scene, scene_order_lists_the_stack_as_it_is_now) {
  // Removes the fixture's scene so that the list starts with the main menu.
  ryx::scene_mgr.clear();
  run("scene main menu");
  run("scene CMD");
  idle(1);
  EXPECT_THAT(run("scene_order"), ElementsAre("\nScenes:\n1. main menu\n2. CMD\n"));
  run("scene palette select");
  run("scene_back 2");
  // Both changes are still queued, so the list is unchanged. In the tick they apply in the order
  // typed: palette select makes three scenes, then two go and main menu remains. The other way
  // round, palette select would be left.
  EXPECT_THAT(run("scene_order"), ElementsAre("\nScenes:\n1. main menu\n2. CMD\n"));
  idle(1);
  EXPECT_THAT(run("scene_order"), ElementsAre("\nScenes:\n1. main menu\n"));
}

} // namespace
