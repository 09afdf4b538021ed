// The scheduling priority of the game, by level: 0 low, 1 normal, 2 high, 3 real time.
#pragma once

// How a level reaches the system: the nice value of the whole process, then of the calling
// thread; each returns false when the system refuses. Tests replace them.
struct Priority_calls {
  bool (*set_process_nice)(int nice);
  bool (*set_thread_nice)(int nice);
};
extern Priority_calls priority_calls;

// A level outside 0..3 throws ryx::Error before anything changes.
// A change the system refuses is logged and the game goes on.
void set_priority(int level);
