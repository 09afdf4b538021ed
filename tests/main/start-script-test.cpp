#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/graphic/image/bitmap.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "game/util/message.hpp"
#include "main/game-run.hpp"
#include "support/log-capture.hpp"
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
  play_sound_to_file();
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

} // namespace
