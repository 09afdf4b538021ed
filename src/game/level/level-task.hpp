// The task queue that scripts a level: only the front task runs, once per tick, and it is
// dropped when it reports that it is finished.
#pragma once

#include <deque>
#include <functional>

#include "util/types.hpp"

// True when finished.
using Level_task = std::function<bool(Delta_time)>;
using Level_task_callback = std::function<void(Delta_time)>;

// Runs the front task; when it finishes, calls every callback in order and drops it, so the
// next task first runs on the next tick.
void run_level_tasks(std::deque<Level_task>& tasks, cr<std::vector<Level_task_callback>> on_done,
                     Delta_time dt);
