/*
 * Turns argv into launch settings by walking a table of options, each with names, a help text and
 * a callback. parse_args drops the program name, builds the table around a local Launch_options
 * and runs the callbacks whose names occur. Some callbacks write into that struct; others change
 * global settings at once, queue a task or end the process. The help text is printed from the same
 * table, so a new entry in make_options appears there too.
 */
#include "engine/window/command-line.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "engine/task/task-mgr.hpp"
#include "engine/version.hpp"
#include "engine/window/task-fullscreen.hpp"
#include "engine/window/window-settings.hpp"
#include "util/log.hpp"
#include "util/number-text.hpp"

namespace {

// The list is built once more for its texts, so no option holds a pointer into its own list.
[[noreturn]] void print_help_and_exit() {
  // Building the list only captures a reference to this; no action runs, so it is never written.
  Launch_options unused;
  std::cout << print_help(make_options(unused)) << std::flush;
  std::exit(0);
}

[[noreturn]] void print_version() {
  ryx::log_info() << version_line();
  std::exit(0);
}

void queue_fullscreen(bool enable) { ryx::task_mgr.add(std::make_shared<Task_fullscreen>(enable)); }

} // namespace

// Several actions keep a reference to `target`, so it must outlive the returned list.
Options make_options(Launch_options& target) {
  return {
      {{"-s", "--seed"},
       "set random seed",
       [&target](cr<Str> parameter) { target.seed = str_to_uint(parameter); }},
      {{"-ox", "--offset_x"},
       "set window startup offset by x",
       [&target](cr<Str> parameter) { target.start_x = static_cast<int>(str_to_uint(parameter)); }},
      {{"-oy", "--offset_y"},
       "set window startup offset by y",
       [&target](cr<Str> parameter) { target.start_y = static_cast<int>(str_to_uint(parameter)); }},
      {{"-w", "--windowed"}, "enable windowed mode", [](cr<Str>) { queue_fullscreen(false); }},
      {{"-f", "--fullscreen"}, "enable fullscreen mode", [](cr<Str>) { queue_fullscreen(true); }},
      {{"-dw", "--debug_warnings"},
       "enable debug log stream",
       [](cr<Str>) { ryx::log_switches.debug = true; }},
      {{"-h", "--help", "--info"},
       "print this help and exit",
       [](cr<Str>) { print_help_and_exit(); }},
      {{"-t", "--title"},
       "set window title (if not defined, set RYX)",
       [](cr<Str> parameter) { ryx::window_title = parameter.empty() ? "RYX" : parameter; }},
      {{"-v", "--version"}, "print game version and exit", [](cr<Str>) { print_version(); }},
  };
}

// List order decides, not command-line order: `-v -h` prints the help, because -h is listed before
// -v and exits first.
void run_options(cr<Options> options, cr<Strs> args) {
  for (cr<Option> option : options) {
    for (cr<Str> name : option.names) {
      // The first occurrence wins: `-s 1 -s 2` passes "1".
      const auto found = std::ranges::find(args, name);
      if (found == args.end())
        continue;
      const auto next = std::next(found);
      // With `-s 7 -w`, -s receives "7" and -w, being last, an empty string.
      option.action(next == args.end() ? Str{} : *next);
      break;
    }
  }
}

Strs args_of(int argc, char** argv) {
  // With argc 0, argv + 1 would lie beyond argv + argc and the range below would be invalid.
  if (argc < 2)
    return {};
  return Strs(argv + 1, argv + argc);
}

Launch_options parse_args(int argc, char** argv) {
  Launch_options parsed;
  run_options(make_options(parsed), args_of(argc, argv));
  return parsed;
}

Str print_help(cr<Options> options) {
  std::ostringstream help;
  help << "Usage:\n";
  for (cr<Option> option : options) {
    for (cr<Str> name : option.names)
      help << name << ' ';
    // The width pads only the three characters "\t: ", with nine spaces before the tab; it resets
    // before the description.
    help << std::setw(12) << std::right << "\t: " << option.description << '\n';
  }
  help << '\n';
  return help.str();
}

Str version_line() {
  cr<ryx::Build_info> build = ryx::build_info;
  return fmt::format("game version: {} ({} {})", build.version, build.date, build.time);
}
