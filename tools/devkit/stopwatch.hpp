// Elapsed time on the steady clock, for the timings of tools, benchmarks and fuzz drivers.
#pragma once

#include <chrono>

// Counts from its construction.
class Stopwatch {
public:
  double seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

// Points ryx::get_time at a stopwatch started now: the game clock of a program without a window.
void start_steady_game_clock();
