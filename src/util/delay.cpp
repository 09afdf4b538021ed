/*
 * Waits for a given time by spinning, sleeping or both, and picks one of these ways by
 * measurement. A table pairs each function with its name. Calibration times every entry against
 * the target, then stores the winner's pointer, name and error in the header's globals.
 * sleep_then_delay calls whichever function is selected at that moment, after a plain system sleep
 * has used up most of the time.
 */
#include "util/delay.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include "port/os/sleep.hpp"
#include "util/log.hpp"
#include "util/number-text.hpp"

// Read at each call, so a replacement takes effect from the next wait; std_sleep_until does not go
// through it.
void (*delay_system_sleep)(std::chrono::nanoseconds) = os::sleep_for;

namespace {

using Clock = std::chrono::steady_clock;
using Timer_ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct Named_delay {
  Cstr name;
  Delay_function function;
};

// In the order of calibration; the first entry is also the fallback.
constexpr std::array<Named_delay, 7> timers{{
    {"std_delay", std_delay},
    {"std_delay_nop", std_delay_nop},
    {"std_sleep_until", std_sleep_until},
    {"win_sleep", win_sleep},
    {"win_htimer", win_htimer},
    {"win_bussy_loop_70", win_bussy_loop_70},
    {"win_bussy_loop_92", win_bussy_loop_92},
}};

// Cut towards zero; a negative (or NaN) delay becomes none, never a huge one.
template <class Unit>
Unit truncated(Seconds delay) {
  // The order of the arguments matters: std::max returns its first one when the comparison with
  // NaN is false, so NaN gives 0.0. In milliseconds, a delay of 0.0167 s is cut to 16.
  return std::chrono::duration_cast<Unit>(std::chrono::duration<Seconds>(std::max(0.0, delay)));
}

Seconds seconds_since(Clock::time_point start) {
  return std::chrono::duration<Seconds>(Clock::now() - start).count();
}

// A negative or NaN delay fails the first comparison, so the loop ends at once.
void spin_until_passed(Clock::time_point start, Seconds delay) {
  while (seconds_since(start) <= delay) {
  }
}

void sleep_then_spin(Seconds delay, double sleeping_share) {
  // Taken before the sleep, so the spin makes up only what the sleep left. For 10 ms at a share of
  // 0.7 the sleep asks for 7 ms; if it takes 8, the spin lasts 2, and if it takes 11, there is
  // none.
  const auto start = Clock::now();
  win_htimer(delay * sleeping_share);
  spin_until_passed(start, delay);
}

} // namespace

void std_delay(Seconds delay) {
  const auto start = Clock::now();
  while (seconds_since(start) <= delay)
    std::this_thread::yield();
}

void std_delay_nop(Seconds delay) { spin_until_passed(Clock::now(), delay); }

void std_sleep_until(Seconds delay) {
  std::this_thread::sleep_until(Clock::now() + truncated<std::chrono::nanoseconds>(delay));
}

void win_sleep(Seconds delay) { delay_system_sleep(truncated<std::chrono::milliseconds>(delay)); }

void win_htimer(Seconds delay) { delay_system_sleep(truncated<Timer_ticks>(delay)); }

void win_bussy_loop_70(Seconds delay) { sleep_then_spin(delay, 0.7); }

void win_bussy_loop_92(Seconds delay) { sleep_then_spin(delay, 0.92); }

void sleep_then_delay(Seconds delay) {
  const auto start = Clock::now();
  // For 16 ms this asks for 15.5 ms. A delay shorter than the tail gives a negative value, which
  // becomes no sleep at all.
  delay_system_sleep(truncated<std::chrono::nanoseconds>(delay - delay_tail));
  // The time really slept is subtracted, so a late wake-up shortens the rest; a negative rest
  // counts as no delay.
  delay_timer(delay - seconds_since(start));
}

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

  std::array<Seconds, timers.size()> errors{};
  for (std::size_t i = 0; i < timers.size(); ++i) {
    Seconds total = 0;
    for (int run = 0; run < runs; ++run)
      total += measure(timers[i].function, target);
    // The runs are averaged before the sign is dropped, so a late run offsets an early one. Ten
    // runs with a mean of 1.02 ms on a target of 1 ms give 0.02 ms.
    errors[i] = std::abs(total / runs - target);
    ryx::log_debug() << "Неточность для таймера " << timers[i].name << " = "
                     << to_str_fixed(errors[i], decimals) << " сек.";
  }

  const std::size_t best = std::ranges::min_element(errors) - errors.begin(); // first of equals
  set_timer(timers[best].name);
  // set_timer changes only the function and its name, so the error is stored separately.
  delay_timer_correction = errors[best];
  ryx::log_debug() << "коррекция таймера: " << to_str_fixed(delay_timer_correction, decimals)
                   << " сек.";
}
