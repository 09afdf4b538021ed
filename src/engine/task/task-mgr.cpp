/*
 * Keeps the list of tasks and runs them in the order they were added. Updating and drawing go
 * through one shared pass, which lets a task add others or clear the list while it runs. Removal
 * waits until no pass is active, because passes go by index.
 */
#include "engine/task/task-mgr.hpp"

#include "util/cleanup-guard.hpp"
#include "util/error.hpp"

Shared<Task> Task_mgr::add(Shared<Task>&& task) {
  if (!task)
    throw ryx::Error("bad task ptr");
  Shared<Task> added = std::move(task);
  _tasks.push_back(added);
  // Runs with the task already listed; `added` is a separate pointer, as `on_start` may add tasks
  // and so reallocate the list.
  added->on_start();
  return added;
}

// By index over the tasks present at the start, each held while it runs: the list may grow or be
// cleared meanwhile.
void Task_mgr::run_pass(auto&& action) {
  const Cleanup_guard pass([this] { ++_passes; }, [this] { end_pass(); });
  const std::size_t count = _tasks.size();
  for (std::size_t i = 0; i < count; ++i)
    if (const Shared<Task> task = _tasks[i]; task && task->active)
      action(*task);
}

void Task_mgr::end_pass() {
  // Only the outermost pass removes anything. If 3 tasks were cleared and 1 was added afterwards,
  // the first 3 go and the new one stays.
  if (--_passes > 0 || _cleared_prefix == 0)
    return;
  _tasks.erase(_tasks.begin(), _tasks.begin() + static_cast<std::ptrdiff_t>(_cleared_prefix));
  _cleared_prefix = 0;
}

void Task_mgr::update(Delta_time dt) {
  if (_passes == 0)
    std::erase_if(_tasks, [](cr<Shared<Task>> task) { return !task || !task->active; });
  run_pass([dt](Task& task) {
    if (!task.paused)
      task.update(dt);
  });
}

void Task_mgr::draw(Image& dst) {
  run_pass([&dst](Task& task) { task.draw(dst); });
}

void Task_mgr::draw_in_game(Image& frame) {
  run_pass([&frame](Task& task) { task.draw_in_game(frame); });
}

void Task_mgr::clear() {
  // Marking the tasks inactive makes a running pass skip those it has not reached yet.
  for (cr<Shared<Task>> task : _tasks)
    if (task)
      task->active = false;
  if (_passes > 0) {
    _cleared_prefix = _tasks.size();
    return;
  }
  _tasks.clear();
}
