/*
 * Checks the spin count derived from a pause's length, and the measured pause itself.
 */
#include "port/os/thread-settings.hpp"

#include <cmath>
#include <limits>

#include "support/checks.hpp"

namespace {

using Nanoseconds = std::chrono::duration<double, std::nano>;

TEST(Thread_settings, the_spin_count_spans_the_spin_time_on_any_processor) {
  // The valid counts span 40,000 ns: 2.5 * 16000. Zero, negative and NaN pauses count as 40 ns,
  // and results are held between 1 and 1'000'000'000.
  const std::pair<double, long> cases[]{
      {40, 1000},   // 40 ns pauses
      {2.5, 16000}, // short ones
      {0, 1000},    // none timed
      {-1, 1000},
      {std::numeric_limits<double>::quiet_NaN(), 1000},
      {1e9, 1}, // a pause of a second still spins once
      {1e-30, 1'000'000'000},
  };
  for (const auto& [pause, count] : cases)
    EXPECT_EQ(os::worker_spin_count(Nanoseconds(pause)), count) << pause;
}

TEST(Thread_settings, a_pause_takes_less_than_a_microsecond) {
  const Nanoseconds pause = os::pause_time();
#if defined(__x86_64__) || defined(__i386__)
  // Elsewhere a pause of zero is accepted.
  EXPECT_GT(pause.count(), 0);
#endif
  EXPECT_LT(pause.count(), 1000);
}

} // namespace
