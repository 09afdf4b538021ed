// A run from the difficulty choice to its end: the difficulty scene, the game scene over the
// loading screen, the pause and the game over.
#include "engine/graphic/canvas.hpp"
#include "engine/input/key-states.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/window/hooks.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-mgr.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/replay.hpp"
#include "scene-fixture.hpp"
#include "support/log-capture.hpp"
#include "support/recording-sound-mgr.hpp"

namespace {

using ryx::keycode;
using testing::ElementsAre;

// Pieces of the game's frame that note their drawing.
struct Noting_level : Level {
  // A reference to the test's own list, which all the noting pieces share, so the order of drawing
  // across them can be compared. The list must exist whenever a piece is drawn.
  Strs& drawn;
  explicit Noting_level(Strs& drawn) : drawn(drawn) {}
  void draw(Image&) const override { drawn.push_back("level"); }
  void draw_upper(Image&) const override { drawn.push_back("upper level"); }
  Str level_name() const override { return "noting"; }
};

struct Noting_entity : Entity {
  Strs& drawn;
  explicit Noting_entity(Strs& drawn) : drawn(drawn) {}
  void draw(Image&, Vec) const override { drawn.push_back("entity"); }
};

// The two drawing methods leave different notes, so the test can tell a task drawn inside the game
// frame from one drawn over the whole frame.
struct Noting_task : Task {
  Str id;
  Strs& drawn;
  Noting_task(Str id, Strs& drawn) : id(std::move(id)), drawn(drawn) {}
  void draw(Image&) override { drawn.push_back(id + " over the whole frame"); }
  void draw_in_game(Image&) override { drawn.push_back(id); }
};

struct Run_scenes_test : Scene_test {
  Recorded_sound sound;

  Run_scenes_test() {
    // The clock stands still, so nothing that reads it depends on how fast the test runs.
    ryx::get_time = [] { return 0.0; };
    // Off by default. A test that needs a replay must turn it on before start_game().
    ryx::enable_replay = false;
    ryx::collider_autoopt = false;
  }
  // Ticks as the run loop makes them: an update, then a frame.
  static void play(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      idle(1);
      ryx::scene_mgr.draw(*graphic::canvas);
    }
  }

  // From the difficulty scene over a Still_scene to the first ticks of the game on its level.
  static void start_game(bool tutorial) {
    // Puts Start ahead of the tutorial item. The fixture's go_to() accepts part of a text, as with
    // "Difficulty" further down, so with the tutorial first a search for "Start" could end on the
    // wrong item.
    ryx::need_tutorial = false;
    auto difficulty = std::make_shared<Scene_difficulty>();
    open(difficulty);
    go_to(difficulty->menu(), tutorial ? U"Start the tutorial" : U"Start");
    press(keycode::enable);
    // After three ticks the loading scene and the game scene above it are both on the stack.
    play(3);
  }
};

TEST_F(Run_scenes_test, the_difficulty_menu_offers_the_tutorial_first_until_a_space_start) {
  const std::pair<bool, std::vector<utf32>> cases[]{
      {true, {U"Start the tutorial", U"Start", U"Difficulty : normal", U"Exit"}},
      {false, {U"Start", U"Start the tutorial", U"Difficulty : normal", U"Exit"}},
  };
  for (const auto& [need_tutorial, texts] : cases) {
    ryx::scene_mgr.clear();
    ryx::need_tutorial = need_tutorial;
    // Set to something other than normal, so the check after the constructor shows that making the
    // scene resets it, even before it is opened.
    ryx::difficulty = ryx::difficulty_easy;
    const auto scene = std::make_shared<Scene_difficulty>();
    EXPECT_EQ(ryx::difficulty, ryx::difficulty_normal) << "every visit starts on normal";
    open(scene);
    EXPECT_EQ(texts_of(scene->menu()), texts);
  }
}

TEST_F(Run_scenes_test, the_space_start_clears_the_tutorial_flag_and_the_tutorial_start_keeps_it) {
  for (const bool tutorial : {true, false}) {
    ryx::scene_mgr.clear();
    // With the flag set the tutorial is the first item, so Enter alone starts it, and one step
    // down reaches the space start. Only the space start clears the flag.
    ryx::need_tutorial = true;
    open(std::make_shared<Scene_difficulty>());
    if (!tutorial)
      press(keycode::down); // the tutorial comes first
    press(keycode::enable);
    play(3);
    EXPECT_EQ(stack(), (Strs{"below", "difficulty", "loading", "game"}));
    EXPECT_EQ(ryx::need_tutorial, tutorial);
    EXPECT_EQ(ryx::level_mgr->level_name(), tutorial ? "Tutorial" : "Space");
  }
}

TEST_F(Run_scenes_test, the_chosen_difficulty_holds_for_the_run) {
  auto difficulty = std::make_shared<Scene_difficulty>();
  open(difficulty);
  go_to(difficulty->menu(), U"Difficulty");
  press(keycode::right);
  // The second step goes past the last value and wraps round to the first.
  press(keycode::right);
  EXPECT_EQ(ryx::difficulty, ryx::difficulty_easy) << "normal, hardcore, easy";
  EXPECT_EQ(current_text(difficulty->menu()), U"Difficulty : easy");
}

// Unlike the options menu, this one must not run its item in the tick that leaves: the game would
// otherwise open over a scene that is gone.
TEST_F(Run_scenes_test, escape_with_a_start_in_one_tick_only_leaves) {
  ryx::need_tutorial = false;
  auto difficulty = std::make_shared<Scene_difficulty>();
  open(difficulty);
  tick_with({keycode::escape, keycode::enable});
  play(3);
  EXPECT_EQ(stack(), Strs{"below"});
}

// Each sound call must come exactly once: a stop when the pause opens and a resume when it closes.
// The second Escape closes only the pause.
TEST_F(Run_scenes_test, escape_pauses_and_continues_the_sounds) {
  start_game(false);
  press(keycode::escape);
  EXPECT_EQ(stack(), (Strs{"below", "difficulty", "loading", "game", "game pause"}));
  EXPECT_EQ(sound.sound->stop_alls, 1);
  press(keycode::escape);
  EXPECT_EQ(stack(), (Strs{"below", "difficulty", "loading", "game"}));
  EXPECT_EQ(sound.sound->resume_alls, 1);
}

TEST_F(Run_scenes_test, the_pause_main_menu_item_ends_the_run_with_four_pops) {
  // Set before the start, because the replay is expected to exist as soon as the game runs.
  ryx::enable_replay = true;
  start_game(false);
  ASSERT_TRUE(ryx::replay);
  press(keycode::escape);
  // The cast to a reference throws when the top scene is not the pause, so a wrong stack fails
  // here.
  const Menu& pause = dynamic_cast<Scene_game_pause&>(*ryx::scene_mgr.scenes().back()).menu();
  go_to(pause, U"To the main menu");
  press(keycode::enable);
  // The pause, the game, the loading scene and the difficulty choice all go, and "below" stays.
  // The replay ends with them.
  EXPECT_EQ(stack(), Strs{"below"});
  EXPECT_FALSE(ryx::replay);
  EXPECT_FALSE(game_running()) << "the game scene released its globals";
}

TEST_F(Run_scenes_test, the_levels_running_out_leave_with_three_pops_over_the_empty_frame) {
  start_game(false);
  ryx::level_mgr->finish_level();
  const Log_capture log;
  // The first tick notices that no level is left and logs it, but the scene can still be drawn.
  // The next tick takes away the game, the loading scene and the difficulty choice.
  idle(1);
  EXPECT_EQ(log.count("уровни кончились, выход из сцены игры"), 1);
  // Filled with a colour other than black, so any pixel in the checked area that the scene leaves
  // unpainted counts as stray.
  Image frame(512, 384, Pal8(77));
  ryx::scene_mgr.scenes().back()->draw(frame);
  int inked = 0, stray = 0; // the two lines of one wide glyph each at the centre, on black
  for (int y = 100; y < 300; ++y)
    for (int x = 150; x < 350; ++x) {
      // One glyph 16 pixels wide starts at the centre x of 256, on lines that cover y from 184 to
      // 223. Anything not black outside that area is stray.
      const bool signs = x >= 256 && x < 256 + 16 && y >= 192 - 8 && y < 192 + 32;
      (signs ? inked : stray) += frame(x, y) != Pal8::black;
    }
  EXPECT_GT(inked, 40);
  EXPECT_EQ(stray, 0);
  idle(1);
  EXPECT_EQ(stack(), Strs{"below"});
}

// The pause opens in the tick in which the game ends, so four scenes must go instead of three.
// With three, the difficulty choice would remain.
TEST_F(Run_scenes_test, levels_running_out_as_the_pause_opens_pop_the_pause_too) {
  start_game(false);
  ryx::level_mgr->finish_level();
  press(keycode::escape);
  EXPECT_EQ(stack(), Strs{"below"});
}

// Two items besides the exits are always there: 1 + 2 = 3 on easy and 27 + 2 = 29 otherwise. The
// difficulty is set before the scene is made, since the menu is built from it.
TEST_F(Run_scenes_test, game_over_offers_one_exit_on_easy_and_twenty_seven_otherwise) {
  const std::pair<std::uint8_t, std::size_t> cases[]{
      {ryx::difficulty_easy, 3}, {ryx::difficulty_normal, 29}, {ryx::difficulty_hardcore, 29}};
  for (const auto& [difficulty, items] : cases) {
    ryx::difficulty = difficulty;
    const Scene_gameover scene;
    EXPECT_EQ(scene.menu().items().size(), items);
    EXPECT_EQ(texts_of(scene.menu()).back(), U"Exit");
  }
  EXPECT_GE(sound.sound->kill_alls, 3) << "every game over ends the game's sounds";
}

// The run starts in the tutorial and the difficulty changes afterwards, so the test shows that
// trying again goes to the space level and keeps the current difficulty. The stack has its usual
// depth: the old run's scenes are replaced, not buried.
TEST_F(Run_scenes_test, game_over_try_again_plays_the_space_level_at_the_same_difficulty) {
  start_game(true);
  ryx::difficulty = ryx::difficulty_hardcore;
  ryx::scene_mgr.add(make_scene("game over"));
  play(1);
  press(keycode::enable);
  play(3);
  EXPECT_EQ(stack(), (Strs{"below", "difficulty", "loading", "game"}));
  EXPECT_EQ(ryx::level_mgr->level_name(), "Space");
  EXPECT_EQ(ryx::difficulty, ryx::difficulty_hardcore);
}

TEST_F(Run_scenes_test, game_over_exit_leaves_with_four_pops_and_escape_does_nothing) {
  start_game(false);
  ryx::scene_mgr.add(make_scene("game over"));
  play(1);
  // Escape must not be a way out of this scene; only its items are.
  press(keycode::escape);
  EXPECT_EQ(stack().back(), "game over");
  press(keycode::up); // wraps to the last exit
  press(keycode::enable);
  EXPECT_EQ(stack(), Strs{"below"});
}

TEST_F(Run_scenes_test, every_text_of_the_run_is_in_both_translations) {
  expect_every_text_found([] {
    // Any difficulty but easy builds the long game over menu, so the texts of its many exits are
    // looked up too.
    ryx::difficulty = ryx::difficulty_hardcore;
    for (const Str name : {"difficulty", "loading", "game pause", "game over"}) {
      const Shared<Scene> scene = make_scene(name);
      open(scene);
      // Drawing each scene also covers texts that are looked up only while a frame is made.
      frame_of(*scene);
    }
  });
}

TEST_F(Run_scenes_test, tasks_draw_into_the_game_frame_after_the_level_and_before_the_entities) {
  start_game(false);
  Strs drawn;
  ryx::level_mgr->set_level([&drawn] { return std::make_shared<Noting_level>(drawn); });
  ryx::entity_mgr->new_entity<Noting_entity>(drawn);
  idle(1); // the entity joins the list
  const auto add = [&drawn](cr<Str> id) {
    return ryx::task_mgr.add(std::make_shared<Noting_task>(id, drawn));
  };
  add("first task");
  // A paused task is still drawn, while a killed one is not, although neither has seen an update
  // since.
  add("paused task")->pause();
  add("ended task")->kill();
  add("last task");
  // Drops the notes made so far, so the list holds exactly one frame.
  drawn.clear();
  ryx::scene_mgr.draw(*graphic::canvas);
  EXPECT_THAT(drawn, ElementsAre("level", "first task", "paused task", "last task", "entity",
                                 "upper level"));
  // The tasks hold a reference to the local list, so they are removed before it goes out of scope.
  ryx::task_mgr.clear();
}

// A key that is up shows as an underscore, and a held one as its own sign in the same place: S for
// shoot, F for focus and # for an arrow. Left is the first of the three in the lower arrow row.
TEST_F(Run_scenes_test, the_input_view_shows_the_held_keys) {
  EXPECT_EQ(input_view_text(), U"__  _ \n _ ___ \n _");
  ryx::key_state(keycode::shoot).current = true;
  ryx::key_state(keycode::left).current = true;
  ryx::key_state(keycode::focus).current = true;
  EXPECT_EQ(input_view_text(), U"_S  _ \n _ #__ \n F");
}

} // namespace
