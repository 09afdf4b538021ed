#include <nlohmann/json.hpp>

#include "game/util/message.hpp"
#include "main/game-run.hpp"
#include "support/log-capture.hpp"
#include "util/file/json-file.hpp"
#include "util/unicode.hpp"

namespace {

class Start_script_test : public Game_run_test {
protected:
  // The configuration names the path; the script goes to the file of that name in the scratch
  // installation.
  void write_start_script(cr<Str> path, cr<Str> file, cr<Str> text) {
    dir.write(file, text);
    write_config(R"({"first_start": false, "debug": {"start_script": )" + json(path).dump() +
                 "}}");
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
  EXPECT_TRUE(has_in_order(dir.read("build/log.txt"),
                           {"настройка игровых сцен...", "запуск скрипта \"" + path + '"',
                            "загрузка завершена", ": one \n", ": two \n",
                            "завершение скрипта \"" + path + '"'}));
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

} // namespace
