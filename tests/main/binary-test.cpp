// The game binary itself, started as a player starts it, on the test's display.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/window/command-line.hpp"
#include "main/game-run.hpp"
#include "main/x-window.hpp"
#include "port/os/executable.hpp"
#include "port/os/thread-settings.hpp"
#include "support/log-capture.hpp"
#include "support/sound-device.hpp"
#include "util/file/json-file.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A copy of build/bin/ryx in the scratch installation, so it finds its files there.
class Binary_test : public Game_run_test {
protected:
  Str binary = dir.path("build/bin/ryx");
  pid_t pid = 0;

  Binary_test() {
    std::filesystem::copy_file(os::executable_dir() + "../bin/ryx", binary);
    // A sanitized game would report the allocations of the GL driver it unloads at exit;
    // the tests that run the game in their own process check for leaks.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  }

  ~Binary_test() override {
    if (pid > 0 && !exit_status(0ms)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  void spawn(Strs args = {}) {
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    for (Str& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, dir.path("stdout.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, dir.path("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }

  // The exit code once the process has ended within the time.
  std::optional<int> exit_status(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    do {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }

  bool log_holds(cr<Str> text) const {
    return std::filesystem::exists(dir.path("build/log.txt")) &&
           dir.read("build/log.txt").find(text) != Str::npos;
  }
};

TEST_F(Binary_test, runs_until_its_window_is_closed_and_exits_0) {
  X_display display;
  ASSERT_TRUE(display.open()) << "no display: run under xvfb-run";
  spawn();
  bool started = false;
  for (int i = 0; i < 6000 && !started; ++i) {
    std::this_thread::sleep_for(10ms);
    started = log_holds("загрузка завершена") && display.find_window_of(pid);
  }
  ASSERT_TRUE(started) << dir.read("stderr.txt");
  std::this_thread::sleep_for(300ms); // a few ticks and frames
  EXPECT_FALSE(exit_status(0ms));
  display.ask_to_close();
  EXPECT_EQ(exit_status(60s), 0) << dir.read("stderr.txt");

  const Str log = dir.read("build/log.txt");
  EXPECT_EQ(count_occurrences(log, "::::::::: start logging at "), 2);
  EXPECT_TRUE(has_in_order(
      log, {"инициализация GLFW...", "инициализация кей-маппера...", "game executable SHA256: ",
            "game resources.zip SHA256: ", "загрузка звуков...", "настройка игровых сцен...",
            "загрузка завершена", "Корректное завершение R.Y.X", "stop logging at "}));
}

TEST_F(Binary_test, a_start_script_ending_in_exit_ends_the_game_with_0) {
  dir.write("build/start.txt", "print scripted\nexit\n");
  write_config(R"({"first_start": false, "debug": {"start_script": "../start.txt"}})");
  spawn();
  EXPECT_EQ(exit_status(60s), 0) << dir.read("stderr.txt");
  EXPECT_TRUE(has_in_order(dir.read("build/log.txt"), {"загрузка завершена", ": scripted \n",
                                                       "вызов программного выхода из игры...",
                                                       "Корректное завершение R.Y.X"}));
}

TEST_F(Binary_test, abort_ends_the_game_at_once_and_leaves_the_configuration_alone) {
  dir.write("build/start.txt", "print before\nabort\nprint after\n");
  const Str config = R"({"first_start": false, "debug": {"start_script": "../start.txt"}})";
  write_config(config);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  spawn();
  EXPECT_EQ(exit_status(60s), 128 + SIGABRT) << dir.read("stderr.txt");
  EXPECT_EQ(dir.read("build/configs/config.json"), config);
  const Str log = dir.read("build/log.txt");
  EXPECT_THAT(log, HasSubstr(": before \n"));
  EXPECT_THAT(log, Not(HasSubstr("after")));
  EXPECT_THAT(log, Not(HasSubstr("Корректное завершение R.Y.X")));
}

TEST_F(Binary_test, an_archive_without_sounds_exits_1_with_the_reason) {
  write_archive_without_sounds();
  spawn();
  EXPECT_EQ(exit_status(60s), 1);
  EXPECT_THAT(dir.read("stderr.txt"), HasSubstr("file_names is empty (bad path or empty dir)"));
}

// A file of /proc, which tells no size: read to its end.
Str read_text(cr<Str> path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The running game's environment, a variable a line.
Str environment_of(pid_t pid) {
  Str text = read_text(fmt::format("/proc/{}/environ", pid));
  std::ranges::replace(text, '\0', '\n');
  return text;
}

TEST_F(Binary_test, starts_again_with_the_thread_settings_it_lacks_and_keeps_those_it_is_given) {
  dir.write("build/start.txt", "print scripted\n");
  write_config(R"({"first_start": false, "debug": {"start_script": "../start.txt"}})");
  const auto started = [&] {
    for (int i = 0; i < 6000 && !log_holds(": scripted \n"); ++i)
      std::this_thread::sleep_for(10ms);
    return log_holds(": scripted \n");
  };
  for (Cstr name : {"OMP_WAIT_POLICY", "GOMP_SPINCOUNT", "LP_NUM_THREADS"})
    unsetenv(name);
  spawn();
  ASSERT_TRUE(started()) << dir.read("stderr.txt");
  Str environment = environment_of(pid);
  // Pauses timed here and in the game may differ by a busy machine's jitter, not by much more.
  const auto pause = os::pause_time();
  const long most = os::worker_spin_count(pause / 4), least = os::worker_spin_count(pause * 4);
  const auto spin_count = environment.find("\nGOMP_SPINCOUNT=");
  ASSERT_NE(spin_count, Str::npos) << environment;
  const long count = std::stol(environment.substr(spin_count + Str("\nGOMP_SPINCOUNT=").size()));
  EXPECT_GE(count, least);
  EXPECT_LE(count, most);
  EXPECT_THAT(environment, HasSubstr("\nLP_NUM_THREADS=4\n"));
  EXPECT_EQ(read_text(fmt::format("/proc/{}/comm", pid)), "ryx\n");
  kill(pid, SIGKILL);
  EXPECT_TRUE(exit_status(30s));

  std::filesystem::remove(dir.path("build/log.txt"));
  setenv("OMP_WAIT_POLICY", "passive", 1);
  setenv("LP_NUM_THREADS", "2", 1);
  spawn();
  ASSERT_TRUE(started()) << dir.read("stderr.txt");
  environment = environment_of(pid);
  EXPECT_THAT(environment, Not(HasSubstr("GOMP_SPINCOUNT")));
  EXPECT_THAT(environment, HasSubstr("\nLP_NUM_THREADS=2\n"));
}

TEST_F(Binary_test, version_and_help_print_and_exit_before_anything_starts) {
  std::filesystem::remove(dir.path("build/configs/config.json"));
  spawn({"-v"});
  EXPECT_EQ(exit_status(30s), 0);
  EXPECT_THAT(dir.read("stdout.txt"), EndsWith(": game version: v0.273.3.0 (24.10.2026 15:22)\n"));

  Launch_options unused;
  spawn({"--help"});
  EXPECT_EQ(exit_status(30s), 0);
  EXPECT_EQ(dir.read("stdout.txt"), print_help(make_options(unused)));
  EXPECT_THAT(dir.read("stdout.txt"),
              StartsWith("Usage:\n-s --seed          \t: set random seed\n"));
  EXPECT_FALSE(std::filesystem::exists(dir.path("build/configs/config.json")));
}

} // namespace

namespace {

// Hostile settings: the game either starts with the default and saves it back, or ends with 1
// naming the file and leaves the file alone; the archive is never touched.
TEST_F(Binary_test, damaged_settings_never_touch_the_archive_or_a_file_that_fails) {
  const auto archive_bytes = [&] { return dir.read("build/resources.zip"); };
  const Str archive_before = archive_bytes();
  const Str deep = "{\"graphic\":" + Str(300'000, '[') + Str(300'000, ']') + "}";
  write_config(deep);
  spawn();
  EXPECT_EQ(exit_status(60s), 1);
  EXPECT_THAT(dir.read("stderr.txt"), HasSubstr("nested deeper than 256 levels"));
  EXPECT_EQ(dir.read("build/configs/config.json"), deep);

  dir.write("build/start.txt", "exit\n");
  write_config(R"({"first_start": false, "debug": {"start_script": "../start.txt"},
                   "log": {"file_name": "./../resources.zip"},
                   "graphic": {"canvas_size": [100000, 100000]}})");
  spawn();
  EXPECT_EQ(exit_status(60s), 0) << dir.read("stderr.txt");
  EXPECT_TRUE(log_holds("\"log.file_name\" = \"./../resources.zip\" is refused ("));
  EXPECT_TRUE(log_holds("\"graphic.canvas_size\" = [100000,100000] is no canvas size"));
  const Str saved = dir.read("build/configs/config.json");
  EXPECT_THAT(saved, HasSubstr("\"canvas_size\": [\n      512,\n      384\n    ]"));
  EXPECT_THAT(saved, HasSubstr("\"file_name\": \"./../log.txt\""));
  EXPECT_TRUE(archive_bytes() == archive_before);
}

// An X server of the test's own, as DISPLAY while the object lives: no window of a test running
// beside it can take the keyboard focus.
class Own_display : Non_copyable {
public:
  Own_display() {
    int ready[2];
    if (pipe(ready) != 0)
      return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ready[1], 3);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Strs args{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (Str& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    const bool spawned = posix_spawnp(&_pid, "Xvfb", &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    close(ready[1]);
    Str number; // the server writes its display number once it takes clients
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (spawned && poll(&wait, 1, 30'000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(ready[0]);
    if (const char* old = getenv("DISPLAY"))
      _old_display = old;
    if (!number.empty())
      setenv("DISPLAY", (":" + number).c_str(), 1);
    _started = !number.empty();
  }

  ~Own_display() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
    setenv("DISPLAY", _old_display.c_str(), 1);
  }

  bool started() const { return _started; }

private:
  pid_t _pid = 0;
  bool _started = false;
  Str _old_display;
};

// Runs xdotool; true when it succeeded.
bool xdotool(Strs args) {
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  for (Str& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t tool = 0;
  if (posix_spawnp(&tool, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  int status = 0;
  return waitpid(tool, &status, 0) == tool && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Held long enough for the game's ticks to see it, then time for the scene to change.
bool press(cr<Str> key) {
  return xdotool({"keydown", key, "sleep", "0.2", "keyup", key, "sleep", "0.4"});
}

// A fresh installation: the language choice over the nickname entry over the main menu. Enter
// takes the first translation, the typed name is kept with Enter, and Up, Enter on the menu's
// first item reaches its last one, the exit. The keys go through XTEST to the focused window.
TEST_F(Binary_test, the_first_start_asks_for_language_and_nickname_then_the_menu_exits) {
  const Own_display own_display;
  ASSERT_TRUE(own_display.started()) << "Xvfb did not start";
  X_display display;
  ASSERT_TRUE(display.open());
  std::filesystem::remove(dir.path("build/configs/config.json"));
  play_sound_to_wave_file();
  const Str title = "RYX first start";
  spawn({"-t", title});
  bool started = false;
  for (int i = 0; i < 6000 && !started; ++i) {
    std::this_thread::sleep_for(10ms);
    started = log_holds("загрузка завершена") && display.find_window_of(pid);
  }
  ASSERT_TRUE(started) << dir.read("stderr.txt");
  ASSERT_TRUE(xdotool({"search", "--sync", "--name", "^" + title + "$", "windowfocus", "--sync",
                       "%1", "sleep", "0.5"}));
  ASSERT_TRUE(press("Return"));
  ASSERT_TRUE(xdotool({"type", "--delay", "150", "Pilot"}));
  ASSERT_TRUE(press("Return"));
  ASSERT_TRUE(press("Up"));
  ASSERT_TRUE(press("Return"));
  ASSERT_EQ(exit_status(60s), 0) << dir.read("build/log.txt");

  const json config = json::parse(dir.read("build/configs/config.json"));
  EXPECT_EQ(config.at("first_start"), false);
  EXPECT_EQ(config.at("game").at("locale"), "locales/EN (R.Y.X team).json");
  const json& graphic = config.at("graphic");
  EXPECT_EQ(graphic.at("blur_mode"), 2);
  EXPECT_EQ(graphic.at("light_quality"), 3);
  EXPECT_EQ(graphic.at("heat_distort_mode"), 2);
  EXPECT_EQ(graphic.at("motion_blur_mode"), 2);
  EXPECT_EQ(graphic.at("frame_skip"), 0);
  EXPECT_EQ(graphic.at("sync").at("cpu_safe"), true);
  EXPECT_EQ(graphic.at("sync").at("vsync"), true);
  const Str pilot("P\0\0\0i\0\0\0l\0\0\0o\0\0\0t\0\0\0", 20);
  EXPECT_EQ(dir.read("build/configs/nickname.dat"), pilot);
  EXPECT_FALSE(log_holds("Error while initialize OpenAL sound system"));
}

} // namespace
