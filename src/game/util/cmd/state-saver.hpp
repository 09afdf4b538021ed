// The statistics recorder: a task that writes the engine's timing figures and the entity counts
// into a '|'-separated file, one row every few seconds for a given time (the stats command).
#pragma once

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/task/task.hpp"
#include "game/util/cmd/cmd.hpp"

class Task_state_saver : public Task {
public:
  using Clock = std::chrono::steady_clock;
  // Where every recorder reads the time; tests replace it.
  static inline std::function<Clock::time_point()> now = Clock::now;

  struct Column {
    Str title;
    std::function<Str()> value;
  };

  // Throws ryx::Error for an empty name, or a total or a delay that is not positive.
  Task_state_saver(cr<Str> file_name, Seconds total, Seconds save_delay, Cmd& cmd);

  // Opens the file and writes the header. When it cannot, or the file is one of the game's own,
  // it throws ryx::Error naming the file and leaves the recorder inactive.
  void on_start() override;
  void on_end() override;
  // Ends once the total has passed, else writes a row when the delay has. A row that cannot be
  // written is reported once, and recording stops.
  void update(Delta_time) override;

  cr<Str> file_name() const { return _file_name; }

private:
  Str _file_name;
  std::ofstream _file;
  Cmd& _cmd;
  std::vector<Column> _columns;
  Seconds _total;
  Seconds _save_delay;
  Clock::time_point _start;
  Clock::time_point _last_save;

  void finish();
};

namespace ryx {
// The recorder of the last stats command, until stats_end or the next stats.
inline Shared<Task_state_saver> state_saver;
} // namespace ryx
