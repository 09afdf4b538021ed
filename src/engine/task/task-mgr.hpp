// The list of running tasks. Tasks may add tasks or clear the list from their own update or draw.
#pragma once

#include "engine/task/task.hpp"

class Task_mgr : Non_copyable {
public:
  ~Task_mgr() { clear(); }

  // Takes the task over, starts it and hands back a reference. A null task throws ryx::Error.
  Shared<Task> add(Shared<Task>&& task);

  // Drops finished tasks, then updates the running ones; tasks added meanwhile wait a tick.
  void update(Delta_time dt);
  // Draws every active task, paused or not.
  void draw(Image& dst);
  // The same for the game scene's frame, between the level and the entities.
  void draw_in_game(Image& frame);

  // Ends every task without its on_end. Called from inside a task, it takes effect
  // when the current pass is over.
  void clear();

  std::size_t size() const { return _tasks.size(); }

private:
  std::vector<Shared<Task>> _tasks;
  int _passes = 0;                 // nesting of update and draw passes
  std::size_t _cleared_prefix = 0; // tasks that a clear inside a pass left for its end

  void run_pass(auto&& action);
  void end_pass();
};

namespace ryx {
inline Task_mgr task_mgr;
}
