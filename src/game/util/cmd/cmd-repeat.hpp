// The tasks of the commands that run other lines later: timed (once, after a delay) and drep
// (several times, a delay apart). rep, which runs its line at once, needs none.
#pragma once

#include "engine/task/task.hpp"
#include "game/util/cmd/cmd.hpp"
#include "util/math/timer.hpp"

// Runs its line once its delay has passed, or at once when it is killed; never when the task list
// is cleared.
class Timed_cmd : public Task {
public:
  // Throws ryx::Error for a negative delay or an empty line.
  Timed_cmd(Cmd& cmd, cr<Str> line, Seconds delay);

  // The test comes before the subtraction: a delay of 0 runs in the first update, a delay d at a
  // constant dt in update ceil(d / dt) + 1.
  void update(Delta_time dt) override;
  void on_end() override;

private:
  Cmd& _cmd;
  Str _line;
  Seconds _remaining;
};

// Runs its line `runs` times, the first one delay after it was added, at most 30 in one update;
// a delay of 0 runs it once per update.
class Task_drep : public Task {
public:
  Task_drep(Cmd& cmd, int runs, Seconds delay, cr<Str> line);

  void update(Delta_time dt) override;

private:
  Cmd& _cmd;
  int _runs_left;
  Timer _timer;
  Str _line;
};
