#include "port/os/thread-settings.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "port/os/executable.hpp"

namespace os {

namespace {

// Where no pause instruction can be timed: the count for pauses of some 40 ns.
constexpr long untimed_spin_count = 1000;

} // namespace

long worker_spin_count(std::chrono::duration<double, std::nano> pause) {
  if (!(pause.count() > 0))
    return untimed_spin_count;
  const double count = std::chrono::duration<double, std::nano>(worker_spin_time) / pause;
  return std::max(1L, std::lround(std::min(count, 1e9)));
}

std::chrono::duration<double, std::nano> pause_time() {
#if defined(__x86_64__) || defined(__i386__)
  using Clock = std::chrono::steady_clock;
  constexpr int pauses = 4000;
  // The shortest of a few timings: a busy machine can only make one longer.
  auto shortest = Clock::duration::max();
  for (int round = 0; round < 3; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < pauses; ++i)
      __builtin_ia32_pause();
    shortest = std::min(shortest, Clock::now() - start);
  }
  return std::chrono::duration<double, std::nano>(shortest) / pauses;
#else
  return {};
#endif
}

void restart_with_thread_settings(char** argv) {
  const bool set_spin = !std::getenv("OMP_WAIT_POLICY") && !std::getenv("GOMP_SPINCOUNT");
  const bool set_renderer = !std::getenv("LP_NUM_THREADS");
  if (!set_spin && !set_renderer)
    return;
  // The file itself, not the link to it, so that the process keeps its name.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink(executable_file, error);
  if (error)
    return;
  const std::string spin_count = std::to_string(worker_spin_count(pause_time()));
  if ((set_spin && setenv("GOMP_SPINCOUNT", spin_count.c_str(), 0) != 0) ||
      (set_renderer && setenv("LP_NUM_THREADS", software_renderer_threads, 0) != 0))
    return;
  execv(program.c_str(), argv);
}

} // namespace os
