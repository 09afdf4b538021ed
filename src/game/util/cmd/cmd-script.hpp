// Script files: text files of console lines, run one line per update step (script) or all in one
// step with an entity manager tick after each line (script_instant), by a task of the task list.
#pragma once

#include "game/util/cmd/cmd.hpp"

// A hand-written script comes nowhere near these; a longer one is refused whole.
inline constexpr std::size_t max_script_bytes = 1 << 20;
inline constexpr std::size_t max_script_line = 4096;

// Adds the task that runs the file one line per update step from the next tick, as the script
// command does. Scripts are read whole when they start, from regular files only.
void add_script_task(Cmd& cmd, cr<Str> path);

// Where a script is looked for: the path as given, then under the launch directory; "\" reads
// as "/".
Strs script_locations(cr<Str> path);
