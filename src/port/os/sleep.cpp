/*
 * Sleeps on the monotonic clock; after a signal, the remaining time is in left and the loop sleeps
 * only that.
 */
#include "port/os/sleep.hpp"

#include <time.h>

#include <cerrno>

namespace os {

void sleep_for(std::chrono::nanoseconds duration) {
  if (duration <= duration.zero())
    return;
  const auto whole = std::chrono::floor<std::chrono::seconds>(duration);
  timespec left{whole.count(), (duration - whole).count()};
  while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
  }
}

} // namespace os
