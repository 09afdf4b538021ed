#include "port/os/cpu-load.hpp"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>

namespace os {
namespace {

constexpr double sample_period = 0.1; // seconds

double seconds_of(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// CPU seconds that all processes have spent working (not idle, not waiting for the disk) since
// the system started, from the first line of /proc/stat, summed over the cores.
std::optional<double> busy_seconds() {
  static const int stat = open("/proc/stat", O_RDONLY | O_CLOEXEC);
  if (stat < 0)
    return {};
  char text[256];
  const ssize_t length = pread(stat, text, sizeof text - 1, 0);
  if (length <= 0)
    return {};
  text[length] = '\0';
  unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0,
                     steal = 0;
  if (std::sscanf(text, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system, &idle,
                  &iowait, &irq, &softirq, &steal) < 7)
    return {};
  static const long ticks_per_second = sysconf(_SC_CLK_TCK);
  const double ticks = static_cast<double>(user + nice + system + irq + softirq + steal);
  return ticks / static_cast<double>(ticks_per_second > 0 ? ticks_per_second : 100);
}

struct Sample {
  double wall = 0, busy = 0, own = 0;
};

std::optional<Sample> take_sample() {
  const std::optional<double> busy = busy_seconds();
  if (!busy)
    return {};
  return Sample{seconds_of(CLOCK_MONOTONIC), *busy, seconds_of(CLOCK_PROCESS_CPUTIME_ID)};
}

int online_cores() {
  static const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

} // namespace

Core_load core_load() {
  static std::mutex guard;
  static std::optional<Sample> last;
  static std::atomic<double> busy_elsewhere = 0;
  const int online = online_cores();
  const std::unique_lock lock(guard, std::try_to_lock);
  // Without the lock another thread is sampling, and the previous result is as good.
  if (lock.owns_lock() && !(last && seconds_of(CLOCK_MONOTONIC) - last->wall < sample_period)) {
    const std::optional<Sample> sample = take_sample();
    if (last && sample) {
      const double others = (sample->busy - last->busy) - (sample->own - last->own);
      busy_elsewhere =
          std::clamp(others / (sample->wall - last->wall), 0.0, static_cast<double>(online));
    }
    last = sample;
  }
  return {online, busy_elsewhere.load()};
}

} // namespace os
