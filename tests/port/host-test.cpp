/*
 * Builds Host objects, or the geometry layer alone, and checks what construction, update steps and
 * destruction leave in the log, the configuration file and the globals. The fixture points the
 * runtime and launch directories at its own folders before a test body runs, so a configuration
 * has to be written before the object that reads it is built. Several checks depend on the
 * destructor having run, which is why some hosts live in an inner scope.
 */
#include "port/host/host.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/lazy-press.hpp"
#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/host/banners.hpp"
#include "port/lock-holder.hpp"
#include "port/ogl3/protownd.hpp"
#include "port/os/calendar.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using ryx::keycode;

char program_name[] = "ryx";
char* test_argv[] = {program_name, nullptr};

class Host_base_test : public testing::Test {
protected:
  Game_dir dir;
  Temp_dir runtime_dir;

  Host_base_test() {
    // The instance lock file is placed in this directory, so a copy of the game running elsewhere
    // on the machine does not affect the tests.
    setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1);
    ryx::find_launch_dir = [this] { return dir.path("build/bin/"); };
  }

  // Call it before building a Host or Geometry. The doubled braces are fmt's escapes for single
  // ones in the JSON.
  void configure_canvas(int w, int h) const {
    dir.write("build/configs/config.json",
              fmt::format(R"({{"graphic": {{"canvas_size": [{}, {}]}}}})", w, h));
  }
};

// The geometry layer without a window.
class Geometry : public Protownd {
public:
  Geometry() : Protownd(1, test_argv) {}
  void _set_viewport(int, int) override {}
};

// A fresh press is down now and was up in the step before; a held key was down in both.
void press(keycode key) { ryx::key_state(key) = {true, false}; }
void hold(keycode key) { ryx::key_state(key) = {true, true}; }

TEST_F(Host_base_test, starts_with_the_clock_as_seed_and_the_launch_directory) {
  // The clock returns 2^32 + 1234, and the seed keeps the low 32 bits: 1234.
  os::set_calendar_clock([] { return std::time_t{4'294'967'296 + 1234}; });
  const Log_capture log;
  {
    const Host host(1, test_argv);
    EXPECT_TRUE(host.is_run);
    EXPECT_EQ(host.start_x, 440);
    EXPECT_EQ(host.start_y, 240);
    EXPECT_EQ(launch_dir, dir.path("build/bin/"));
  }
  os::set_calendar_clock({});
  EXPECT_TRUE(has_in_order(
      log.text(),
      {"Сид рандома: 1234\n", "Директория запуска игры: \"" + dir.path("build/bin/") + '"',
       "Корректное завершение R.Y.X"}));
  EXPECT_FALSE(ryx::second_instance);
}

TEST_F(Host_base_test, takes_the_seed_and_the_window_position_from_the_command_line) {
  // An option that is not given keeps its default, 440 for x and 240 for y. A seed of -1 wraps to
  // 2^32 - 1 = 4294967295.
  const std::tuple<Strs, Str, int, int> cases[]{
      {{"ryx", "-s", "0"}, "Сид рандома: 0\n", 440, 240},
      {{"ryx", "-s", "-1", "-ox", "10"}, "Сид рандома: 4294967295\n", 10, 240},
      {{"ryx", "-oy", "7", "--seed", "5"}, "Сид рандома: 5\n", 440, 7},
  };
  for (const auto& [args, seed_line, x, y] : cases) {
    std::vector<char*> argv;
    for (cr<Str> arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    const Log_capture log;
    const Host host(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(log.count(seed_line), 1) << args[2];
    EXPECT_EQ(host.start_x, x);
    EXPECT_EQ(host.start_y, y);
  }
}

TEST_F(Host_base_test, a_start_up_that_fails_after_the_base_still_saves_and_ends_cleanly) {
  // The exception leaves the constructor body when the Geometry base is already complete, so C++
  // still runs the base's destructor. The saving and the closing log line come from there.
  struct Failing_start : Geometry {
    Failing_start() { throw ryx::Error("no window"); }
  };
  configure_canvas(640, 480);
  const Log_capture log;
  EXPECT_EQ(error_of([] { Failing_start{}; }), "no window");
  EXPECT_EQ(log.count("Корректное завершение R.Y.X"), 1);
  // configure_canvas() wrote the size on a single line. The line break after the bracket shows
  // that the file was written anew at shutdown.
  EXPECT_THAT(dir.read("build/configs/config.json"), HasSubstr("\"canvas_size\": [\n      640,"));
}

TEST_F(Host_base_test, a_configuration_that_cannot_be_saved_does_not_stop_the_shutdown) {
  auto host = std::make_unique<Host>(1, test_argv);
  std::filesystem::remove(dir.path("build/configs/config.json"));
  // A directory that is not empty now stands where the file was, so it can be neither opened for
  // writing nor simply replaced. The host was built earlier, so only its shutdown meets this.
  std::filesystem::create_directories(dir.path("build/configs/config.json/in the way"));
  const Log_capture log;
  EXPECT_NO_THROW(host.reset());
  EXPECT_TRUE(has_in_order(
      log.text(), {"Error   | ", "не удалось сохранить конфиг: ", "Корректное завершение R.Y.X"}));
}

TEST_F(Host_base_test, shows_one_of_48_banners) {
  cr<Strs> banners = title_banners();
  EXPECT_EQ(banners.size(), 48u);
  // A set drops duplicates, so an equal size means that all banners differ.
  EXPECT_EQ(std::set(banners.begin(), banners.end()).size(), 48u);
  const Log_capture log;
  const Host host(1, test_argv);
  EXPECT_TRUE(std::ranges::any_of(
      banners, [&](cr<Str> banner) { return log.text().find("\n" + banner) != Str::npos; }));
}

TEST_F(Host_base_test, a_second_copy_starts_with_the_warning_flag_and_holds_no_lock) {
  Lock_holder first(ryx::instance_lock_name);
  { const Host second(1, test_argv); }
  EXPECT_TRUE(ryx::second_instance);
  EXPECT_TRUE(os::Instance_lock(ryx::instance_lock_name).held_elsewhere()); // still the first's
  // kill() waits for the child to end, so the lock is free before the next Host asks for it.
  first.kill();
  ryx::second_instance = false;
  const Host alone(1, test_argv);
  EXPECT_FALSE(ryx::second_instance);
  EXPECT_TRUE(os::Instance_lock(ryx::instance_lock_name).held_elsewhere()); // now this one's
}

TEST_F(Host_base_test, function_keys_act_once_per_press) {
  std::vector<bool> fullscreen_calls;
  int screenshots = 0;
  Host host(1, test_argv);
  ryx::make_screenshot = [&] { ++screenshots; };
  ryx::set_fullscreen = [&](bool on) { fullscreen_calls.push_back(on); };
  const std::uint32_t ticks = ryx::tick_count;

  press(keycode::fps);
  host.update(0);
  for (int tick = 0; tick < 10; ++tick) {
    hold(keycode::fps);
    host.update(0);
  }
  EXPECT_TRUE(graphic::show_fps);
  EXPECT_EQ(ryx::tick_count, ticks + 11);

  // The key asks for the opposite of the current state, hence the single call with false.
  graphic::fullscreen = true;
  press(keycode::fulscrn);
  host.update(0);
  EXPECT_THAT(fullscreen_calls, ElementsAre(false));

  ryx::task_mgr.add(std::make_shared<Lazy_press>(keycode::screenshot));
  host.update(0); // the task step comes first, so this step sees the press
  EXPECT_EQ(screenshots, 1);
}

TEST_F(Host_base_test, exit_ends_the_loop_and_logs_each_call) {
  Host host(1, test_argv);
  const Log_capture log;
  ryx::soft_exit();
  ryx::soft_exit();
  EXPECT_FALSE(host.is_run);
  EXPECT_EQ(log.count("вызов программного выхода из игры..."), 2);
}

// The configuration refuses a size that no canvas can have, so the canvas gets the default.
TEST_F(Host_base_test, the_canvas_has_fewer_pixels_than_1024_by_720) {
  // 1024 x 720 is the limit itself and already refused. -1024 x -100 has a positive product of
  // 102400, so the sides' signs matter too, and 16385 x 1 is refused for its width although it has
  // few pixels.
  const std::pair<int, int> refused[]{
      {1024, 720},   {0, 384},
      {-1024, -100}, {65536, 65536}, // 2^32 pixels must not wrap into a small count
      {16385, 1},
  };
  for (const auto& [w, h] : refused) {
    configure_canvas(w, h);
    const Geometry geometry;
    EXPECT_EQ(graphic::canvas->w, 512) << w << 'x' << h;
    EXPECT_EQ(graphic::canvas->h, 384) << w << 'x' << h;
  }
  // One row less gives 736256 pixels, the nearest size below the limit at this width.
  configure_canvas(1024, 719);
  const Geometry accepted;
  EXPECT_EQ(graphic::canvas->w, 1024);
  EXPECT_EQ(graphic::canvas->h, 719);
  EXPECT_EQ(graphic::canvas->size, 1024 * 719);
}

} // namespace
