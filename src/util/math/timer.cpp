/*
 * Counts the periods that elapsed time has ended, carrying the leftover into the next update.
 */
#include "util/math/timer.hpp"

uint Timer::update(Delta_time dt) {
  if (period == 0)
    return 1;
  uint count = 0;
  for (remaining -= dt; remaining <= 0; remaining += period) {
    if (++count >= max_count) {
      // At the cap the remaining backlog is dropped and a whole period starts.
      remaining = period;
      return static_cast<uint>(max_count);
    }
  }
  return count;
}
