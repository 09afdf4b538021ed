/*
 * Checks how command-line arguments become launch options, window changes and printed text.
 * make_options ties a list of options to a Launch_options object, and run_options goes through
 * that list and searches the arguments for each option. Results land in that object or in globals
 * of ryx, while a change of window mode waits in task_mgr until its next update. Options that end
 * the process are run in a death test, which reads their output back from a file.
 */
#include "engine/window/command-line.hpp"

#include <fstream>
#include <iostream>

#include "engine/task/task-mgr.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "support/checks.hpp"
#include "support/temp-dir.hpp"
#include "util/log.hpp"

namespace {

struct Command_line : testing::Test {
  Launch_options parsed;
  std::vector<bool> fullscreen_switches;

  Command_line() {
    // Replaces the window hook with a recorder. It captures this, so it may only be called while
    // the fixture exists.
    ryx::set_fullscreen = [this](bool on) { fullscreen_switches.push_back(on); };
  }

  void run(cr<Strs> args) { run_options(make_options(parsed), args); }
};

TEST_F(Command_line, without_options_nothing_changes) {
  run({});
  EXPECT_EQ(parsed.seed, std::nullopt);
  EXPECT_EQ(parsed.start_x, 440);
  EXPECT_EQ(parsed.start_y, 240);
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
  EXPECT_FALSE(ryx::log_switches.debug);
  EXPECT_EQ(ryx::window_title, "");
}

TEST_F(Command_line, options_act_in_list_order_once_each_and_share_arguments) {
  // Arguments are not used up: "-ox" is read as the parameter of "-oy" and still acts as an option
  // with "12abc", and "-f" is both the title and the switch to fullscreen.
  run({"-x", "--seed", "5", "-s", "7", "-oy", "-ox", "12abc", "-t", "-f", "-s", "9"});
  EXPECT_EQ(parsed.seed, 7u); // -s is tried before --seed, and its first match counts
  EXPECT_EQ(parsed.start_x, 12);
  EXPECT_EQ(parsed.start_y, 0); // its parameter "-ox" is no number
  EXPECT_EQ(ryx::window_title, "-f");
  // The switch is only queued by run_options; without this update the recorder would stay empty.
  ryx::task_mgr.update(0);
  EXPECT_THAT(fullscreen_switches, ElementsAre(true));
}

TEST_F(Command_line, windowed_and_fullscreen_both_queue_windowed_first) {
  // The order of the option list decides, not that of the arguments, so fullscreen is switched
  // last and stays in force.
  run({"--fullscreen", "-dw", "-w"});
  ryx::task_mgr.update(0);
  EXPECT_THAT(fullscreen_switches, ElementsAre(false, true));
  EXPECT_TRUE(ryx::log_switches.debug);
}

TEST_F(Command_line, a_missing_parameter_is_empty) {
  // "--title" takes "-s" as its text, and "-s" itself is the last argument, so its parameter is
  // empty and the seed becomes 0 instead of staying unset.
  run({"-ox", "abc", "--title", "-s"});
  EXPECT_EQ(parsed.seed, 0u);
  EXPECT_EQ(parsed.start_x, 0);
  EXPECT_EQ(ryx::window_title, "-s");
  run({"-oy", "-1", "-t"});
  // An empty title falls back to this name.
  EXPECT_EQ(ryx::window_title, "RYX");
  EXPECT_EQ(parsed.start_y, -1); // the unsigned reading, 4294967295, as an int
}

TEST(Command_line_args, skip_the_program_name) {
  char program[] = "ryx", seed[] = "-s", five[] = "5";
  char* argv[]{program, seed, five};
  EXPECT_THAT(args_of(3, argv), ElementsAre("-s", "5"));
  EXPECT_THAT(args_of(1, argv), IsEmpty());
  // With a count of 0 the null pointer must not be read.
  EXPECT_THAT(args_of(0, nullptr), IsEmpty());
  EXPECT_EQ(parse_args(3, argv).seed, 5u);
}

TEST(Command_line_texts, help_lists_every_option) {
  Launch_options unused;
  EXPECT_EQ(print_help(make_options(unused)),
            "Usage:\n"
            "-s --seed          \t: set random seed\n"
            "-ox --offset_x          \t: set window startup offset by x\n"
            "-oy --offset_y          \t: set window startup offset by y\n"
            "-w --windowed          \t: enable windowed mode\n"
            "-f --fullscreen          \t: enable fullscreen mode\n"
            "-dw --debug_warnings          \t: enable debug log stream\n"
            "-h --help --info          \t: print this help and exit\n"
            "-t --title          \t: set window title (if not defined, set RYX)\n"
            "-v --version          \t: print game version and exit\n"
            "\n");
  EXPECT_EQ(version_line(), "game version: v0.273.3.0 (24.10.2026 15:22)");
}

// What an option that ends the process writes to standard output.
Str output_of_exiting(cr<Strs> args) {
  const Temp_dir dir;
  const Str file = dir.path("out.txt");
  // The statement runs in a child process, whose memory the test cannot see, hence the file.
  // std::exit(3) is reached only if run_options returns, so status 0 proves that the option itself
  // ended the process.
  EXPECT_EXIT(
      {
        std::ofstream out(file);
        std::cout.rdbuf(out.rdbuf());
        Launch_options unused;
        run_options(make_options(unused), args);
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Command_line_exit, help_comes_before_version_and_ends_with_status_zero) {
  Launch_options unused;
  // "-v" stands first among the arguments, yet help is printed, because help comes earlier in the
  // option list and exits before version is tried.
  EXPECT_EQ(output_of_exiting({"-v", "--info"}), print_help(make_options(unused)));
  EXPECT_THAT(output_of_exiting({"-t", "x", "--version"}),
              EndsWith(": game version: v0.273.3.0 (24.10.2026 15:22)\n"));
}

} // namespace
