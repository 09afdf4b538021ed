/*
 * Checks the delay functions, the wait between frames, selection by name and calibration. The
 * selection lives in process-wide variables (delay_timer, its name and its correction) that
 * set_timer and calibrate_delay write, so a test depends on the state the one before it leaves.
 * Sleep_requests replaces the system sleep with a recorder, which makes the requested durations
 * exact and the sleeps instant. Calibration takes its measuring function as an argument, so
 * planned overshoots can stand in for real waiting.
 */
#include "util/delay.hpp"

#include <ctime>
#include <map>

#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

using std::chrono::nanoseconds;

// The order is part of the expectation: calibration has to measure the functions in this sequence,
// and ties go to the earlier one.
const std::vector<std::pair<Str, Delay_function>> all_timers{
    {"std_delay", std_delay},
    {"std_delay_nop", std_delay_nop},
    {"std_sleep_until", std_sleep_until},
    {"win_sleep", win_sleep},
    {"win_htimer", win_htimer},
    {"win_bussy_loop_70", win_bussy_loop_70},
    {"win_bussy_loop_92", win_bussy_loop_92},
};

// Records what the delay functions ask the system to sleep, and sleeps not at all.
class Sleep_requests {
public:
  // The list is static, so the recorder captures nothing and stays valid after this object is
  // gone. The destructor does not put the former sleep function back.
  Sleep_requests() {
    requests().clear();
    delay_system_sleep = [](nanoseconds duration) { requests().push_back(duration.count()); };
  }

  static std::vector<std::int64_t>& requests() {
    static std::vector<std::int64_t> list;
    return list;
  }
};

TEST(Delay, starts_with_the_92_percent_split) {
  // Holds only while no earlier test has left another selection behind.
  EXPECT_EQ(delay_timer, win_bussy_loop_92);
  EXPECT_EQ(delay_timer_name, "win_bussy_loop_92");
  EXPECT_EQ(delay_timer_correction, 0);
}

TEST(Delay, asks_the_system_for_truncated_sleeps) {
  const Sleep_requests sleeps;
  win_sleep(0.0169);
  win_sleep(0.0005);
  win_htimer(0.015625);
  win_htimer(0.00000019);
  // win_sleep cuts to whole milliseconds: 16.9 ms becomes 16 and 0.5 ms becomes 0. win_htimer cuts
  // to steps of 100 ns: 15.625 ms fits exactly, while 190 ns leaves one step.
  EXPECT_THAT(sleeps.requests(), ElementsAre(16'000'000, 0, 15'625'000, 100));
}

TEST(Delay, split_functions_sleep_their_share_and_spin_to_the_full_delay) {
  const std::pair<Delay_function, double> cases[]{{win_bussy_loop_70, 0.7},
                                                  {win_bussy_loop_92, 0.92}};
  constexpr Seconds delay = 0.002;
  for (const auto& [function, share] : cases) {
    const Sleep_requests sleeps;
    const Seconds took = measure_delay(function, delay);
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(sleeps.requests().size(), 1u);
    // For 2 ms the shares are 1,400,000 and 1,840,000 ns. The recorded sleep returns at once, so
    // the function has to spin through the whole 2 ms to reach the delay.
    EXPECT_NEAR(sleeps.requests()[0], share * delay * 1e9, 100);
    EXPECT_GE(took, delay);
  }
}

TEST(Delay, waits_nothing_for_a_negative_delay) {
  const Sleep_requests sleeps;
  // Huge and infinite negative values must not turn into a long wait when converted to a clock's
  // units.
  for (const auto& [name, function] : all_timers)
    for (const Seconds delay : {-0.001, -1e9, -std::numeric_limits<Seconds>::infinity()})
      EXPECT_LT(measure_delay(function, delay), 0.5) << name << ' ' << delay;
  // Functions that never call the system sleep add nothing to the list; those that do must ask for
  // zero.
  EXPECT_THAT(sleeps.requests(), testing::Each(0));
}

// The delays the selected function was given.
std::vector<Seconds>& timer_calls() {
  static std::vector<Seconds> calls;
  return calls;
}

TEST(Delay, the_wait_between_frames_sleeps_all_but_the_tail_and_times_the_rest) {
  const Sleep_requests sleeps;
  timer_calls().clear();
  delay_timer = [](Seconds delay) { timer_calls().push_back(delay); };
  // A 16 ms wait asks for 15.5 ms of sleep, leaving out the last 0.5 ms. A wait shorter than the
  // tail, or a negative one, asks for zero.
  for (const Seconds delay : {0.016, delay_tail / 2, -0.001})
    sleep_then_delay(delay);

  // The system sleep returns at once here, so all but the sleep is left to the function.
  EXPECT_THAT(sleeps.requests(), ElementsAre(15'500'000, 0, 0));
  ASSERT_EQ(timer_calls().size(), 3u);
  EXPECT_NEAR(timer_calls()[0], 0.016, 1e-3);
  EXPECT_NEAR(timer_calls()[1], delay_tail / 2, 1e-3);
  // A negative delay reaches the function still negative; it is not raised to zero on the way.
  EXPECT_LT(timer_calls()[2], 0);
}

// A spinning function spins through the tail only, however long the wait.
TEST(Delay, the_wait_between_frames_spins_no_longer_than_the_tail) {
  delay_timer = std_delay_nop;
  // clock() counts processor time, and a sleeping process uses almost none. Spinning through the
  // full 50 ms would therefore show up as about 0.05 s here. The real system sleep has to be in
  // place for this.
  const std::clock_t cpu_before = std::clock();
  const Seconds took = measure_delay(sleep_then_delay, 0.05);
  const Seconds cpu = Seconds(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  EXPECT_GE(took, 0.05);
  EXPECT_LT(cpu, 0.01); // ten times the tail, for a loaded machine
}

TEST(Delay, set_timer_selects_by_name_and_falls_back_to_std_delay) {
  for (const auto& [name, function] : all_timers) {
    set_timer(name);
    EXPECT_EQ(delay_timer, function);
    EXPECT_EQ(delay_timer_name, name);
  }
  // Names are compared exactly, so capitals do not match. The loop above ends on
  // win_bussy_loop_92, so the first unknown name has to cause a real change.
  for (const Str unknown : {"", "win_bussy_loop_50", "STD_DELAY"}) {
    Log_capture log;
    set_timer(unknown);
    EXPECT_EQ(delay_timer, std_delay) << unknown;
    EXPECT_EQ(delay_timer_name, "std_delay");
    EXPECT_THAT(log.text(), HasSubstr("selected delay timer: std_delay\n"));
  }
}

// A measurement that takes the target plus an overshoot chosen per function.
auto overshooting(const std::map<Delay_function, Seconds>& overshoot,
                  std::vector<Delay_function>& calls) {
  // Holds references to both arguments, so the map and the vector must outlive the returned
  // function. The map needs an entry for each measured function, as at() throws for a missing one.
  return [&overshoot, &calls](Delay_function function, Seconds target) {
    calls.push_back(function);
    return target + overshoot.at(function);
  };
}

TEST(Delay, calibration_measures_each_function_ten_times_and_logs_in_order) {
  // win_sleep falls 1 ms short, and calibration counts the size of the deviation, not its sign: it
  // is logged as 0.001 and does not beat the 0.0005 of std_sleep_until.
  const std::map<Delay_function, Seconds> overshoot{
      {std_delay, 0.003},          {std_delay_nop, 0.002}, {std_sleep_until, 0.0005},
      {win_sleep, -0.001},         {win_htimer, 0.004},    {win_bussy_loop_70, 0.0007},
      {win_bussy_loop_92, 0.0009},
  };
  std::vector<Delay_function> calls;
  Log_capture log;
  calibrate_delay(0.016, overshooting(overshoot, calls));

  ASSERT_EQ(calls.size(), 70u);
  // Ten calls in a row per function: calls 0 to 9 belong to the first table entry, 10 to 19 to the
  // second.
  for (std::size_t i = 0; i < calls.size(); ++i)
    EXPECT_EQ(calls[i], all_timers[i / 10].second) << i;
  EXPECT_EQ(delay_timer_name, "std_sleep_until");
  EXPECT_EQ(delay_timer, std_sleep_until);
  // The winner's overshoot becomes the correction; the tolerance covers rounding when the target
  // is subtracted again.
  EXPECT_NEAR(delay_timer_correction, 0.0005, 1e-15);
  EXPECT_TRUE(
      has_in_order(log.text(), {
                                   "delay timer calibration...",
                                   "целевая задержка 0.016 сек.",
                                   "Неточность для таймера std_delay = 0.00300000000000 сек.",
                                   "Неточность для таймера std_delay_nop = ",
                                   "Неточность для таймера std_sleep_until = ",
                                   "Неточность для таймера win_sleep = 0.00100000000000",
                                   "Неточность для таймера win_htimer = ",
                                   "Неточность для таймера win_bussy_loop_70 = ",
                                   "Неточность для таймера win_bussy_loop_92 = ",
                                   "selected delay timer: std_sleep_until",
                                   "коррекция таймера: 0.00050000000000 сек.",
                               }));
  EXPECT_EQ(log.count("Неточность для таймера "), 7);
}

TEST(Delay, calibration_tie_goes_to_the_earlier_function) {
  // Three functions share 0.001. Adding it to the same target gives identical values, so the tie
  // is exact and the table order decides.
  const std::map<Delay_function, Seconds> overshoot{
      {std_delay, 0.003},         {std_delay_nop, 0.001}, {std_sleep_until, 0.002},
      {win_sleep, 0.001},         {win_htimer, 0.001},    {win_bussy_loop_70, 0.002},
      {win_bussy_loop_92, 0.005},
  };
  std::vector<Delay_function> calls;
  calibrate_delay(0.01, overshooting(overshoot, calls));
  EXPECT_EQ(delay_timer_name, "std_delay_nop");
}

// The one test that really waits: about 70 periods of 1/240 s.
TEST(Delay, calibrates_on_this_machine) {
  constexpr Seconds target = 1.0 / 240;
  std::map<Delay_function, Seconds> shortest;
  Log_capture log;
  calibrate_delay(target, [&](Delay_function function, Seconds delay) {
    const Seconds took = measure_delay(function, delay);
    // Inserts the first measurement and leaves an existing one alone; the next line then keeps the
    // smaller. The shortest run shows whether a function ever returned too early.
    auto [entry, is_new] = shortest.try_emplace(function, took);
    entry->second = std::min(entry->second, took);
    return took;
  });

  EXPECT_EQ(log.count("Неточность для таймера "), 7);
  EXPECT_EQ(log.count("selected delay timer: " + delay_timer_name + "\n"), 1);
  EXPECT_TRUE(std::ranges::any_of(all_timers, [](auto& timer) {
    return timer.first == delay_timer_name && timer.second == delay_timer;
  }));
  EXPECT_GE(delay_timer_correction, 0);
  EXPECT_LT(delay_timer_correction, 0.5);
  // The target is about 4.17 ms, which win_sleep cuts to 4 ms, hence its lower bound. The others
  // get a tolerance of 0.1 percent.
  for (const auto& [name, function] : all_timers) // win_sleep waits whole milliseconds
    EXPECT_GE(shortest.at(function), name == "win_sleep" ? 0.004 : target * 0.999) << name;
}

} // namespace
