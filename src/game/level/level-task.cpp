/*
 * Advances a script by one tick; a finished task stays queued until its callbacks have run.
 */
#include "game/level/level-task.hpp"

void run_level_tasks(std::deque<Level_task>& tasks, cr<std::vector<Level_task_callback>> on_done,
                     Delta_time dt) {
  if (tasks.empty() || !tasks.front()(dt))
    return;
  for (const Level_task_callback& callback : on_done)
    callback(dt);
  tasks.pop_front();
}
