#include "util/delay.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "port/os/sleep.hpp"
#include "util/log.hpp"
#include "util/number-text.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Named_delay {
  Cstr name;
  Delay_function function;
};

// The first entry is the fallback; in calibration the earlier entry wins a tie.
constexpr std::array<Named_delay, 7> timers{{
    {"std_delay", std_delay},
    {"std_delay_nop", std_delay_nop},
    {"std_sleep_until", std_sleep_until},
    {"win_sleep", win_sleep},
    {"win_htimer", win_htimer},
    {"win_bussy_loop_70", win_bussy_loop_70},
    {"win_bussy_loop_92", win_bussy_loop_92},
}};

template <class Unit = std::chrono::nanoseconds>
Unit truncated(Seconds delay) {
  return std::chrono::duration_cast<Unit>(std::chrono::duration<Seconds>(std::max(0.0, delay)));
}

Seconds seconds_since(Clock::time_point start) {
  return std::chrono::duration<Seconds>(Clock::now() - start).count();
}

void sleep_then_spin(Seconds delay, double sleeping_share) {
  const auto start = Clock::now();
  win_htimer(delay * sleeping_share);
  while (seconds_since(start) <= delay) {
  }
}

} // namespace

void std_delay(Seconds delay) {
  const auto start = Clock::now();
  while (seconds_since(start) <= delay)
    std::this_thread::yield();
}

void std_delay_nop(Seconds delay) { sleep_then_spin(delay, 0); }

void std_sleep_until(Seconds delay) {
  std::this_thread::sleep_until(Clock::now() + truncated(delay));
}

void win_sleep(Seconds delay) { os::sleep_for(truncated<std::chrono::milliseconds>(delay)); }

void win_htimer(Seconds delay) { os::sleep_for(truncated(delay)); }

void win_bussy_loop_70(Seconds delay) { sleep_then_spin(delay, 0.7); }

void win_bussy_loop_92(Seconds delay) { sleep_then_spin(delay, 0.92); }

void set_timer(cr<Str> name) {
  const auto found = std::ranges::find(timers, name, &Named_delay::name);
  cr<Named_delay> timer = found != timers.end() ? *found : timers.front();
  delay_timer = timer.function;
  delay_timer_name = timer.name;
  ryx::log_info() << "selected delay timer: " << delay_timer_name;
}

Seconds measure_delay(Delay_function function, Seconds target) {
  const auto start = Clock::now();
  function(target);
  return seconds_since(start);
}

void calibrate_delay(Seconds target, cr<std::function<Seconds(Delay_function, Seconds)>> measure) {
  constexpr int runs = 10;
  constexpr uint decimals = 14;
  ryx::log_info() << "delay timer calibration...";
  ryx::log_debug() << "целевая задержка " << real_to_str(target) << " сек.";

  Cstr best_name = timers.front().name;
  Seconds best_error = std::numeric_limits<Seconds>::infinity();
  for (const auto& [name, function] : timers) {
    Seconds total = 0;
    for (int run = 0; run < runs; ++run)
      total += measure(function, target);
    const Seconds error = std::abs(total / runs - target);
    ryx::log_debug() << "Неточность для таймера " << name << " = " << to_str_fixed(error, decimals)
                     << " сек.";
    if (error < best_error) {
      best_name = name;
      best_error = error;
    }
  }

  set_timer(best_name);
  delay_timer_correction = best_error;
  ryx::log_debug() << "коррекция таймера: " << to_str_fixed(best_error, decimals) << " сек.";
}
