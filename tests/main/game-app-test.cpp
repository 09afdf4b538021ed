/*
 * Plays the whole game for a few counted ticks and checks what its scenes, global state, log and
 * saved files show. A test calls start(), changes globals such as ryx::replay where it needs to,
 * then lets run_ticks() drive the loop or calls draw_game() itself for single frames. Files that
 * the shutdown completes are read after app.reset(). Where a Log_capture is created matters: made
 * after start(), it leaves the messages of the start out of the counts.
 */
#include "main/app/game-app.hpp"

#include <nlohmann/json.hpp>

#include "util/file/json-file.hpp"

#include "engine/frame-rate.hpp"
#include "engine/input/key-states.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/warning-text.hpp"
#include "main/game-run.hpp"
#include "port/host/host.hpp"
#include "support/log-capture.hpp"

namespace {

// Records the interpolation fraction of every frame.
struct Lerp_recorder : Task {
  // A reference, so the test still reads the fractions from its own vector after handing the task
  // to the task manager.
  std::vector<double>& fractions;
  explicit Lerp_recorder(std::vector<double>& fractions) : fractions(fractions) {}
  void draw(Image&) override { fractions.push_back(graphic::lerp_alpha); }
};

// Sets only the current state, as if the key were held at that moment; nothing here releases it
// again.
void press(ryx::keycode key) { ryx::key_state(key).current = true; }

TEST_F(Game_run_test, starts_in_order_and_the_first_tick_shows_the_sound_error) {
  const Log_capture log;
  start();
  EXPECT_TRUE(has_in_order(
      log.text(), {"Сид рандома: ", "чтение конфига...", "инициализация GLFW...",
                   "инициализация кей-маппера...", "game executable SHA256: ",
                   "game resources.zip SHA256: ", "чтение конфига...", "загрузка звуков...",
                   "Error while initialize OpenAL sound system. Sound disabled",
                   "Details: ", "настройка игровых сцен...", "загрузка завершена"}));
  EXPECT_TRUE(scene_names().empty()); // the first scenes come with the first tick

  run_ticks(2);
  EXPECT_THAT(scene_names(), ElementsAre("main menu", "msgbox enter"));
  // The loop ended because is_run was cleared; the app itself lives on until the reset below.
  EXPECT_FALSE(app->is_run);
  app.reset();

  const Str log_file = dir.read("build/log.txt");
  EXPECT_EQ(count_occurrences(log_file, "::::::::: start logging at "), 2);
  EXPECT_TRUE(has_in_order(log_file, {"загрузка завершена", "вызов программного выхода из игры...",
                                      "Корректное завершение R.Y.X"}));
}

TEST_F(Game_run_test, the_first_start_is_remembered_as_over) {
  write_config("{}");
  // Both values differ from the preset's, so the checks after start() can't pass on leftovers.
  graphic::frame_skip = 3;
  graphic::cpu_safe = false;
  start();
  EXPECT_FALSE(ryx::first_start);
  EXPECT_EQ(graphic::frame_skip, 0); // the default graphics preset
  EXPECT_TRUE(graphic::cpu_safe);
  run_ticks(1);
  EXPECT_THAT(scene_names(), ElementsAre("main menu", "nickname", "locale select"));
  app.reset();
  EXPECT_EQ(json::parse(dir.read("build/configs/config.json")).at("first_start"), false);
}

TEST_F(Game_run_test, a_second_instance_gets_its_box_above_the_sound_box) {
  start();
  ryx::second_instance = true;
  const Log_capture log;
  run_ticks(2);
  // Both boxes go by the same scene name, so the log line below is what ties the extra one to the
  // second instance.
  EXPECT_THAT(scene_names(), ElementsAre("main menu", "msgbox enter", "msgbox enter"));
  EXPECT_EQ(log.count("multiwindow start"), 1);
  EXPECT_FALSE(ryx::second_instance);
}

TEST_F(Game_run_test, a_pending_warning_gets_its_box_and_is_cleared) {
  start();
  // The warning is set during tick 2 and the run lasts one tick more, which leaves time for its
  // box to open.
  run_ticks(3, [](int tick) {
    if (tick == 2)
      ryx::warning_text = U"ошибка при сохранении реплея: disk full\n";
  });
  EXPECT_THAT(scene_names(), ElementsAre("main menu", "msgbox enter", "msgbox enter"));
  EXPECT_TRUE(ryx::warning_text.empty());
}

TEST_F(Game_run_test, escape_closes_the_box_at_the_next_tick) {
  start();
  // The key goes down in tick 3, when the sound box is already open, and tick 4 is the one that
  // closes it.
  run_ticks(4, [](int tick) {
    if (tick == 3)
      press(ryx::keycode::escape);
  });
  EXPECT_THAT(scene_names(), ElementsAre("main menu"));
}

TEST_F(Game_run_test, the_game_ends_when_the_scenes_run_out) {
  start();
  int ticks = 0;
  const Log_capture log;
  // The menu and the sound box make two scenes, fewer than the five taken back, so the stack is
  // empty at once and the loop stops after tick 1 of the 100 allowed.
  run_ticks(100, [&](int tick) {
    ticks = tick;
    ryx::scene_mgr.back(5);
  });
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(log.count("scenes are over, call soft_exit"), 1);
  EXPECT_FALSE(app->is_run);
}

TEST_F(Game_run_test, the_interpolation_fraction_starts_at_its_cap) {
  start();
  std::vector<double> fractions;
  ryx::task_mgr.add(std::make_shared<Lerp_recorder>(fractions));
  run_ticks(3);
  ASSERT_FALSE(fractions.empty());
  // The cap lies just under 1, so a frame is never drawn as if the next tick had already been
  // reached.
  EXPECT_EQ(fractions.front(), 0.9999999);
  for (const double fraction : fractions) {
    EXPECT_GE(fraction, 0);
    EXPECT_LE(fraction, 0.9999999);
  }

  // A tick time of zero has to give the fraction 0, not the cap.
  ryx::target_tick_time = 0;
  app->draw_game();
  EXPECT_EQ(graphic::lerp_alpha, 0);
}

TEST_F(Game_run_test, replay_playback_ends_on_its_first_tick) {
  start();
  ryx::replay = std::make_unique<Replay>("last_replay.ryx_replay", false);
  ryx::replay_playback = true;
  const Log_capture log;
  // Shoot is held during the tick so that the last check can show the key doesn't stay down once
  // playback is over.
  run_ticks(1, [](int) { press(ryx::keycode::shoot); });
  EXPECT_EQ(log.count("replay end"), 1);
  EXPECT_FALSE(ryx::replay_playback);
  EXPECT_EQ(ryx::replay, nullptr);
  EXPECT_FALSE(ryx::key_state(ryx::keycode::shoot).current);
}

TEST_F(Game_run_test, a_message_box_holds_the_replay_recording_off) {
  start();
  ryx::replay = std::make_unique<Replay>("last_replay.ryx_replay", true);
  ryx::enable_replay = true;
  const Log_capture log;
  run_ticks(3);
  // The sound error box, made at the end of the first tick, stops the recording.
  EXPECT_EQ(log.count("need impl"), 1);
  EXPECT_FALSE(ryx::enable_replay);
  // The recording flag comes back with the teardown of the app, not at the end of the run.
  app.reset();
  EXPECT_TRUE(ryx::enable_replay);
}

TEST_F(Game_run_test, frame_lag_suspends_wait_frame_mode_and_keeps_the_setting) {
  start();
  graphic::wait_frame = graphic::saved_wait_frame = true;
  // Two slow frames, because the second finds wait_frame already off and must not take that for
  // the user's setting.
  for (int frame = 0; frame < 2; ++frame) {
    ryx::real_dt = 0.5;
    app->draw_game();
  }
  EXPECT_TRUE(graphic::render_lag);
  EXPECT_FALSE(graphic::wait_frame);
  // One short frame is enough to bring the mode back.
  ryx::real_dt = 0.001;
  app->draw_game();
  EXPECT_TRUE(graphic::wait_frame);
}

} // namespace
