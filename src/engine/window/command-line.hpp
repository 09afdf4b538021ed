// The game's command-line options: what each sets, the help text and the version line.
#pragma once

#include <functional>
#include <optional>

#include "util/types.hpp"

struct Option {
  Strs names; // tried in this order
  Str description;
  std::function<void(cr<Str> parameter)> action;
};
using Options = std::vector<Option>;

// What the options hand over to the host.
struct Launch_options {
  std::optional<std::uint32_t> seed; // none: seed from the clock
  int start_x = 440;                 // where the window opens
  int start_y = 240;
};

// The options in the order they act and are listed. -w and -f queue fullscreen tasks, -dw turns
// the debug log on, -t sets the window title; -h and -v print and end the process.
Options make_options(Launch_options& target);

// Runs, in list order, the action of every option whose name is among the arguments, with the
// argument after that name. Unknown arguments are ignored; nothing is consumed.
void run_options(cr<Options> options, cr<Strs> args);

// The arguments after the program's name.
Strs args_of(int argc, char** argv);

// Parses the real command line.
Launch_options parse_args(int argc, char** argv);

Str print_help(cr<Options> options);

// "game version: v0.273.3.0 (24.10.2026 15:22)"
Str version_line();
