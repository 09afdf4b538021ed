/*
 * Tests the console commands that record performance figures to a file: stats takes a path, a
 * total time and a delay between rows, and stats_end stops the recording. Commands go through the
 * console fixture, which returns the lines shown, while step_by moves a fake clock and runs one
 * step of the tasks. The recorder lives in ryx::state_saver and its work in the task manager, so
 * the two can end separately. The tests also cover bad arguments, files that fail and files that
 * must not be overwritten.
 */
#include "game/util/cmd/state-saver.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/console-fixture.hpp"
#include "support/log-capture.hpp"
#include "support/temp-dir.hpp"
#include "util/text.hpp"

namespace {

const Str header =
    "'Software draw time Ms.'|'Hardware draw time Ms.'|'tick time Ms.'|"
    "'Real Dt. Ms.'|'FPS'|'tickrate'|'Lives'|'Entities capacity'|\n";
const Str finished = "сбор статистики завершён";
const Str stopped = "сбор статистики принудительно завершён";

Strs started(cr<Str> path, cr<Str> total) {
  return {"Начат сбор статистики...", "Статистика сохранится в файл " + in_quotes(path),
          "Завершение через " + total + " сек."};
}

// The recorder's clock stands still until a step moves it on.
class State_saver : public Console_test {
protected:
  Temp_dir dir;
  Seconds time = 100;

  State_saver() {
    // The recorder takes its time from this hook, so rows depend on the time field and not on how
    // fast the test runs.
    Task_state_saver::now = [this] {
      return Task_state_saver::Clock::time_point(
          std::chrono::duration_cast<Task_state_saver::Clock::duration>(
              std::chrono::duration<double>(time)));
    };
  }

  // Moves the clock on by dt, then runs one step.
  Strs step_by(Seconds dt) {
    // The clock has to move first, because the step reads it to decide whether a row or the end is
    // due.
    time += dt;
    return step(dt);
  }

  // Counts line ends, the header's included: a file with one row of figures gives 2.
  std::size_t rows_of(cr<Str> name) const { return std::ranges::count(dir.read(name), '\n'); }
};

TEST_F(State_saver, writes_a_row_every_delay_until_the_total_has_passed) {
  graphic::soft_draw_time = 0.00251234;
  graphic::hard_draw_time = 0.00083012;
  ryx::tick_time = 0.00040115;
  ryx::real_dt = 1.0 / 240;
  graphic::cur_fps = 240;
  ryx::cur_ups = 239.996;
  const Str path = dir.path("out.txt");
  EXPECT_EQ(run("stats " + path + " 10 1"), started(path, "10"));
  EXPECT_EQ(dir.read("out.txt"), header);

  std::vector<Seconds> row_times;
  Strs shown;
  // 44 steps of 0.25 make 11 seconds, a bound just past the total of 10 in case the end never
  // comes. Quarters are exact in binary, so the times can be compared for equality below.
  for (int i = 0; i < 44 && shown.empty(); ++i) {
    const std::size_t rows = rows_of("out.txt");
    shown = step_by(0.25);
    if (rows_of("out.txt") > rows)
      row_times.push_back(time - 100);
  }
  // No row at 10: when a row and the end fall due together, the end wins.
  EXPECT_EQ(row_times, (std::vector<Seconds>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(time - 100, 10);
  EXPECT_THAT(shown, ElementsAre(finished));
  // Times are stored in seconds and written in milliseconds with five decimals, so 0.00251234
  // becomes 2.51234 and 1/240 becomes 4.16667. Rates get two decimals, which turns 239.996 into
  // 240.00.
  const Str row = "2.51234|0.83012|0.40115|4.16667|240.00|240.00|0|0|\n";
  Str expected = header;
  for (int i = 0; i < 9; ++i)
    expected += row;
  EXPECT_EQ(dir.read("out.txt"), expected);
  EXPECT_THAT(step_by(1), IsEmpty());
  EXPECT_EQ(rows_of("out.txt"), 10u);
  EXPECT_NE(ryx::state_saver, nullptr); // until stats_end
  EXPECT_THAT(run("stats_end"), ElementsAre(stopped));
  EXPECT_EQ(ryx::state_saver, nullptr);
}

TEST_F(State_saver, a_delay_longer_than_the_total_writes_the_header_alone) {
  const Str path = dir.path("short.txt");
  // The total is 2.5 and the delay 3, so the end comes before the first row is due.
  EXPECT_EQ(run("stats " + path + " 2.5 3"), started(path, "2.5"));
  EXPECT_THAT(step_by(2), IsEmpty());
  EXPECT_THAT(step_by(0.5), ElementsAre(finished));
  EXPECT_EQ(dir.read("short.txt"), header);
}

TEST_F(State_saver, a_new_recording_ends_the_running_one_first) {
  const Str first = dir.path("first.txt");
  const Str second = dir.path("second.txt");
  run("stats " + first + " 10 1");
  step_by(1);
  // Stopping a recording before its total shows two lines, the task's own and the command's, and
  // both precede the lines of the new start.
  Strs expected{finished, stopped};
  for (cr<Str> line : started(second, "20"))
    expected.push_back(line);
  EXPECT_EQ(run("stats " + second + " 20 1"), expected);
  EXPECT_EQ(ryx::state_saver->file_name(), second);
  step_by(1);
  // Header and the row at 1 second: the step after the switch wrote to the second file only.
  EXPECT_EQ(rows_of("first.txt"), 2u);
  EXPECT_EQ(rows_of("second.txt"), 2u);

  const Strs failed = run("stats " + first + " 0 1"); // the running one still stops first
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed[0], finished);
  EXPECT_EQ(failed[1], stopped);
  EXPECT_THAT(failed[2], EndsWith(": неправильный параметр таймаута"));
  EXPECT_EQ(ryx::state_saver, nullptr);
}

TEST_F(State_saver, stats_end_without_a_recording) {
  EXPECT_THAT(run("stats_end"),
              ElementsAre("не удалось завершить запись статистики, так как она и не начиналась"));
}

TEST_F(State_saver, every_argument_error_is_reported_before_anything_starts) {
  const std::pair<Str, Str> cases[]{
      {"stats out.txt 10", "в команде stat задано мало параметров"},
      {"stats out.txt 0 1", "неправильный параметр таймаута"},
      {"stats out.txt -1 1", "неправильный параметр таймаута"},
      {"stats out.txt 10 abc", "неправильный параметр задержки между сохранениями"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(run(line), ElementsAre(EndsWith(": " + message))) << line;
    EXPECT_EQ(ryx::state_saver, nullptr);
    // No task may be left behind either, or it would go on running without a recorder.
    EXPECT_EQ(ryx::task_mgr.size(), 0u);
  }
  // Calls the constructor directly, so the message comes without the prefix that the command puts
  // before it.
  EXPECT_EQ(error_of([&] { Task_state_saver("", 1, 1, cmd); }), "пустое имя файла");
}

TEST_F(State_saver, a_file_that_cannot_be_opened_or_written_starts_nothing) {
  const std::pair<Str, Str> cases[]{
      {dir.path("none/out.txt"), "не удалось открыть файл "},
      {"/dev/full", "не удалось записать статистику в файл "},
  };
  for (const auto& [path, message] : cases) {
    const Log_capture log;
    EXPECT_THAT(run("stats " + path + " 10 1"),
                ElementsAre(EndsWith(": " + message + in_quotes(path))));
    EXPECT_EQ(log.count("Error   | "), 1);
    EXPECT_EQ(ryx::state_saver, nullptr);
    // 20 seconds exceed the total of 10, so a task left running would show its closing line here.
    EXPECT_THAT(step_by(20), IsEmpty());
    EXPECT_EQ(ryx::task_mgr.size(), 0u);
  }
}

// "stats resources.zip 1 0.1" once wrote the table over the game's archive.
TEST_F(State_saver, a_file_of_the_game_is_refused_under_any_spelling) {
  namespace fs = std::filesystem;
  // Makes the scratch folder the installation: the archive and the configs folder lie one level
  // above bin.
  launch_dir = dir.path("build/bin/");
  dir.write("build/resources.zip", "zip");
  dir.write("build/configs/config.json", "{}");
  // Gives the same files a second name, which a comparison of path strings alone would miss.
  fs::create_symlink(dir.path("build"), dir.path("game"));
  const std::pair<Str, Str> refused[]{
      {dir.path("build/resources.zip"), "it is the game's resource archive"},
      {dir.path("game/bin/../resources.zip"), "it is the game's resource archive"},
      {dir.path("build/./configs/config.json"), "it lies in the game's configuration folder"},
      {dir.path("game/configs/new/stats.txt"), "it lies in the game's configuration folder"},
      {"/proc/self/exe", "it is the game's executable"},
  };
  for (const auto& [path, reason] : refused) {
    EXPECT_THAT(run("stats " + path + " 1 0.1"),
                ElementsAre(HasSubstr(": cannot write " + in_quotes(path) + ": " + reason)))
        << path;
    EXPECT_EQ(ryx::state_saver, nullptr);
  }
  // The contents must be intact: opening a file for writing would already have cut it to nothing.
  EXPECT_EQ(dir.read("build/resources.zip"), "zip");
  EXPECT_EQ(dir.read("build/configs/config.json"), "{}");
  // A new file right beside the archive is allowed.
  EXPECT_EQ(run("stats " + dir.path("build/stats.txt") + " 1 0.1"),
            started(dir.path("build/stats.txt"), "1"));
}

TEST_F(State_saver, a_row_that_cannot_be_written_is_reported_once_and_recording_stops) {
  const Str path = dir.path("pipe");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // The reader must exist before stats runs, as opening a pipe for writing blocks until there is
  // one. O_NONBLOCK lets this open return without a writer.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Writing to a pipe that nobody reads raises SIGPIPE, which ends the process by default. When it
  // is ignored, the write fails with an error that the recorder can report.
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(run("stats " + path + " 10 1"), started(path, "10"));
  EXPECT_THAT(step_by(1), IsEmpty());
  // From here on each write to the pipe fails.
  close(reader);

  const Log_capture log;
  EXPECT_THAT(step_by(1), ElementsAre("не удалось записать статистику в файл " + in_quotes(path)));
  EXPECT_EQ(log.count("Error   | "), 1);
  EXPECT_THAT(step_by(1), IsEmpty());
  // The total has passed by now, but a recording that broke off shows no closing line.
  EXPECT_THAT(step_by(10), IsEmpty());
  EXPECT_THAT(run("stats_end"), ElementsAre(stopped));
  std::signal(SIGPIPE, old_handler);
}

TEST_F(State_saver, clearing_the_tasks_stops_the_rows_without_a_message) {
  const Str path = dir.path("cleared.txt");
  run("stats " + path + " 10 1");
  step_by(1);
  run("clear_tasks");
  EXPECT_THAT(step_by(1), IsEmpty());
  EXPECT_THAT(step_by(20), IsEmpty());
  EXPECT_EQ(rows_of("cleared.txt"), 2u);
  // The command removed only the task; the recorder is still there for stats_end to stop.
  EXPECT_THAT(run("stats_end"), ElementsAre(stopped));
}

} // namespace
