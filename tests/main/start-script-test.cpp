#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/bitmap.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/message.hpp"
#include "main/game-run.hpp"
#include "support/bad-inputs.hpp"
#include "support/log-capture.hpp"
#include "support/sound-device.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/json-file.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

class Start_script_test : public Game_run_test {
protected:
  // The configuration names the path; the script goes to the file of that name in the scratch
  // installation.
  void write_start_script(cr<Str> path, cr<Str> file, cr<Str> text) {
    dir.write(file, text);
    write_config(R"({"first_start": false, "debug": {"start_script": )" + json(path).dump() + "}}");
  }

  // The mean of every colour channel of the screenshot just taken, over the lower right quarter.
  double screenshot_brightness() const {
    Str newest;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path("build/screenshots")))
      if (entry.path().string() > newest)
        newest = entry.path().string();
    const Bytes png = mem_from_file(newest);
    std::filesystem::remove(newest);
    const auto picture = decode_bitmap(png, Bitmap::rgb);
    if (!picture)
      return -1;
    double sum = 0;
    int count = 0;
    for (int y = picture->h / 2; y < picture->h; ++y)
      for (int x = picture->w / 2; x < picture->w; ++x, ++count)
        for (int c = 0; c < Bitmap::rgb; ++c)
          sum += picture->pixel(std::size_t(y) * picture->w + x)[c];
    return sum / (count * Bitmap::rgb);
  }

  static Strs screen() {
    Strs texts;
    for (cr<Message> message : ryx::message_mgr->messages())
      texts.push_back(utf32_to_8(message.text));
    return texts;
  }
};

TEST_F(Start_script_test, runs_one_line_per_tick_from_the_first) {
  const Str path = dir.path("start.txt");
  write_start_script(path, "start.txt", "print one\nprint two\n");
  start();
  Strs shown_at_tick_2;
  run_ticks(4, [&](int tick) {
    if (tick == 2)
      shown_at_tick_2 = screen();
  });
  EXPECT_THAT(shown_at_tick_2, Contains("one "));
  EXPECT_THAT(shown_at_tick_2, Contains("two "));
  app.reset();
  EXPECT_TRUE(has_in_order(
      dir.read("build/log.txt"),
      {"настройка игровых сцен...", "запуск скрипта \"" + path + '"', "загрузка завершена",
       ": one \n", ": two \n", "завершение скрипта \"" + path + '"'}));
}

TEST_F(Start_script_test, a_relative_path_is_found_under_the_launch_directory) {
  write_start_script(R"(..\print.txt)", "build/print.txt", "print found\n");
  start();
  run_ticks(1);
  EXPECT_THAT(screen(), Contains("found "));
}

TEST_F(Start_script_test, no_start_script_runs_nothing) {
  const Log_capture log;
  start();
  run_ticks(2);
  EXPECT_EQ(log.count("скрипта"), 0);
}

TEST_F(Start_script_test, stats_records_the_running_game) {
  const Str stats = dir.path("stats.txt");
  write_start_script(dir.path("start.txt"), "start.txt", "stats " + stats + " 2.5 1\n");
  start();
  // Ends once the recorder has, or after a minute of ticks.
  run_ticks(240 * 60, [](int tick) {
    if (tick > 1 && ryx::state_saver && !ryx::state_saver->active)
      ryx::soft_exit();
  });
  const Strs lines = split_nonempty(dir.read("stats.txt"), '\n');
  ASSERT_EQ(lines.size(), 3u) << dir.read("stats.txt");
  EXPECT_THAT(lines[0], StartsWith("'Software draw time Ms.'|"));
  for (int row = 1; row <= 2; ++row) {
    const Strs values = split_nonempty(lines[row], '|');
    ASSERT_EQ(values.size(), 8u) << lines[row];
    EXPECT_GT(str_to_real(values[4]), 0) << "measured frames per second";
    EXPECT_GT(str_to_real(values[5]), 0) << "measured ticks per second";
  }
}

// Each once wrote the statistics over a file of the game: the archive or the settings. The paths
// are relative to the game folder, where the player started the game.
TEST_F(Start_script_test, stats_writes_into_none_of_the_game_files) {
  const Str archive = dir.read("build/resources.zip");
  write_start_script("../start.txt", "build/start.txt",
                     bad_input_text("script/stats-into-resources.txt") +
                         bad_input_text("script/stats-into-config.txt"));
  std::filesystem::current_path(dir.path("build"));
  const Log_capture log;
  start();
  run_ticks(3);
  app.reset();
  EXPECT_TRUE(has_in_order(log.text(), {": cannot write \"resources.zip\": it is the game's ",
                                        ": cannot write \"configs/config.json\": it lies in "}));
  EXPECT_TRUE(dir.read("build/resources.zip") == archive);
  EXPECT_THAT(dir.read("build/configs/config.json"), Not(HasSubstr("'FPS'")));
}

// The log once appended into the running start script, whose new lines then ran.
TEST_F(Start_script_test, the_log_stays_out_of_the_start_script) {
  const Str script = bad_input_text("script/timed-30-exit.txt");
  dir.write("build/start.txt", script);
  write_config(bad_input_text("config/log-into-start-script.json"));
  start();
  run_ticks(3);
  app.reset();
  EXPECT_EQ(dir.read("build/start.txt"), script);
  EXPECT_THAT(dir.read("build/log.txt"),
              HasSubstr("\"log.file_name\" = \"./../start.txt\" is refused (cannot write \""));
}

// It once grew one line until memory ran out.
TEST_F(Start_script_test, a_start_script_that_is_no_regular_file_is_refused) {
  write_config(bad_input_text("config/start-script-devzero.json"));
  const Log_capture log;
  start();
  run_ticks(3);
  EXPECT_TRUE(has_in_order(log.text(), {"Error   | ", "script \"/dev/zero\" is not a regular file",
                                        "завершение скрипта \"/dev/zero\""}));
}

TEST_F(Start_script_test, config_reload_starts_the_log_again) {
  write_start_script(dir.path("start.txt"), "start.txt", "config_reload\n");
  start();
  run_ticks(2);
  app.reset();
  const Str log = dir.read("build/log.txt");
  EXPECT_EQ(count_occurrences(log, "::::::::: start logging at "), 3);
  EXPECT_TRUE(has_in_order(log, {"::::::::: start logging at ", "конфиг перезагружен"}));
}

// A first line runs before any frame is drawn; a second later the console copies a drawn frame.
TEST_F(Start_script_test, a_timed_scene_line_opens_the_console_over_a_drawn_frame) {
  write_start_script(dir.path("start.txt"), "start.txt",
                     "scene_order\ntimed 1 scene CMD\ntimed 1.5 scene_order\n");
  play_sound_to_wave_file(); // so no sound-error box opens
  start();
  Strs below;
  double before = 0;
  double console = 0;
  run_ticks(2 * ryx::target_ups, [&](int tick) {
    if (tick == 2)
      below = scene_names();
    if (tick == ryx::target_ups || tick == 2 * ryx::target_ups - 1) { // just before it opens
      ryx::make_screenshot();
      (tick == ryx::target_ups ? before : console) = screenshot_brightness();
    }
  });
  ASSERT_EQ(below, Strs{"main menu"});
  EXPECT_EQ(scene_names(), (Strs{"main menu", "CMD"}));
  EXPECT_GT(before, 0);
  EXPECT_GE(console, 0);
  EXPECT_LT(console, before * 0.6)
      << "the console darkens the frame below it: " << console << " of " << before;
  app.reset();
  EXPECT_TRUE(has_in_order(dir.read("build/log.txt"),
                           {": \nScenes:\n\n", ": \nScenes:\n1. main menu\n2. CMD\n\n"}))
      << "the first line ran before any scene was on the stack";
}

// The entity lines of a script run in one tick over the game's own entities.
TEST_F(Start_script_test, entity_lines_work_on_the_running_game) {
  dir.write("entities.txt",
            "clear_entities\nspawn enemy.cosmic 100 120\nhp u\nhitboxes 1\n"
            "draw_entities 0\nkill u\n");
  write_start_script(dir.path("start.txt"), "start.txt",
                     "scene game\nscript_instant " + dir.path("entities.txt") + "\n");
  play_sound_to_wave_file(); // so no sound-error box opens
  start();
  run_ticks(ryx::target_ups / 2);
  EXPECT_TRUE(graphic::draw_hitboxes);
  EXPECT_FALSE(graphic::draw_entities);
  graphic::draw_hitboxes = false;
  graphic::draw_entities = true;
  app.reset();
  EXPECT_TRUE(has_in_order(
      dir.read("build/log.txt"),
      {"all entities erased", "entity \"enemy.cosmic\" spawned at {100.00, 120.00} uid: 1",
       "у объекта \"enemy.cosmic\" HP = ", "режим показа хитбоксов вкл",
       "показ игровых объектов выкл", "killed entity \"enemy.cosmic\" uid: 1"}))
      << dir.read("build/log.txt");
}

// The empty level fills the frame; tasks added after the level's clear (the list of tasks is
// emptied, the test's tick counter with it) bring the ship back and end the game.
TEST_F(Start_script_test, the_empty_level_and_a_timed_resurrection_in_the_running_game) {
  dir.write("level.txt", "level empty\ntimed 1 resurect\ntimed 1.5 exit\n");
  write_start_script(dir.path("start.txt"), "start.txt",
                     "scene game\nscript_instant " + dir.path("level.txt") + "\n");
  play_sound_to_wave_file(); // so no sound-error box opens
  start();
  run_ticks(ryx::target_ups * 60);
  ASSERT_EQ(scene_names(), (Strs{"main menu", "game"}));
  ASSERT_TRUE(ryx::entity_mgr);
  const Entity* player = ryx::entity_mgr->player();
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->status.get(Entity_flag::live));
  EXPECT_EQ(ryx::entity_mgr->entities().size(), 1u) << "the ship alone";
  EXPECT_EQ(player->phys.pos, Vec(graphic::width * 0.5, graphic::height * 0.5));
  const Image& frame = *graphic::canvas;
  const double level_share = static_cast<double>(std::ranges::count(frame.pixels, Pal8(254))) /
                             static_cast<double>(frame.pixels.size());
  EXPECT_GT(level_share, 0.8) << "the level's 254 but for the HUD, the ship and the messages";
  app.reset();
  EXPECT_TRUE(
      has_in_order(dir.read("build/log.txt"), {"Level \"empty\" selected", "игрок воскрешён"}));
}

} // namespace
