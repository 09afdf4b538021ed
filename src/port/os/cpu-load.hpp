// How busy the processor is with other programs, from the system's CPU time counters.
#pragma once

namespace os {

struct Core_load {
  int online = 1;            // the cores the system runs
  double busy_elsewhere = 0; // the cores that other processes kept busy, on average
};

// The load over the last tenth of a second or so. Cheap enough for every parallel pass: the
// counters are read at most ten times a second, the result is kept in between. Without the
// counters (no /proc) nothing counts as busy.
Core_load core_load();

} // namespace os
