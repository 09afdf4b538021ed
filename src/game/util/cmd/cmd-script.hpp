// Script files: text files of console lines, run one line per update step (script) or all in one
// step with an entity manager tick after each line (script_instant), by a task of the task list.
#pragma once

#include "game/util/cmd/cmd.hpp"

// Adds the task that runs the file one line per update step from the next tick, as the script
// command does. A path is tried as given, then under the launch directory; "\" reads as "/".
void add_script_task(Cmd& cmd, cr<Str> path);
