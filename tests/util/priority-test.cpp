/*
 * Checks how set_priority() turns a level into nice values for the process and the thread, and
 * what it does on a refusal or a bad level. Fake_system replaces the global priority_calls with
 * functions that record each request and give a fixed answer, and Log_capture collects the
 * messages.
 */
#include "util/priority.hpp"

#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

// Stands in for the system: records the nice values asked for and accepts or refuses them.
class Fake_system {
public:
  explicit Fake_system(bool accepts) {
    // Resets the shared record first, so nothing from an earlier Fake_system is counted.
    state() = {accepts, {}, {}};
    priority_calls = {[](int nice) { return record(state().process, nice); },
                      [](int nice) { return record(state().thread, nice); }};
  }

  const std::vector<int>& process() const { return state().process; }
  const std::vector<int>& thread() const { return state().thread; }

private:
  struct State {
    bool accepts;
    std::vector<int> process, thread;
  };

  // Static because the installed calls receive nothing but the nice value and need a way to reach
  // the record without an object.
  static State& state() {
    static State current;
    return current;
  }
  // Notes the request before answering, so refused ones are listed too.
  static bool record(std::vector<int>& list, int nice) {
    list.push_back(nice);
    return state().accepts;
  }
};

TEST(Priority, maps_each_level_to_nice_values) {
  const Fake_system system(true);
  Log_capture log;
  for (int level = 0; level <= 3; ++level)
    set_priority(level);
  EXPECT_THAT(system.process(), ElementsAre(5, 0, -5, -15));
  EXPECT_THAT(system.thread(), ElementsAre(10, 0, -10, -20));
  EXPECT_TRUE(has_in_order(log.text(), {"set process priority 0", "set process priority 3"}));
  // The Russian word means "error" and begins both refusal messages.
  EXPECT_EQ(log.count("ошибка"), 0);
}

TEST(Priority, logs_a_refusal_and_goes_on) {
  const Fake_system system(false);
  Log_capture log;
  EXPECT_NO_THROW(set_priority(2));
  // The thread is still asked after the process was refused.
  EXPECT_THAT(system.thread(), ElementsAre(-10));
  EXPECT_TRUE(has_in_order(
      log.text(), {"ошибка при смене приоритета процесса", "ошибка при смене приоритета потока"}));
}

TEST(Priority, refuses_a_level_outside_0_to_3_before_changing_anything) {
  const Fake_system system(true);
  for (const int level : {4, -1, 1000}) {
    Log_capture log;
    const Str message = error_of([&] { set_priority(level); });
    // The spaces on both sides keep a level from matching as part of a longer number.
    EXPECT_THAT(message, HasSubstr(" " + std::to_string(level) + " ")) << message;
    // The attempt is logged before the level is rejected, though no system call is made.
    EXPECT_THAT(log.text(), HasSubstr("set process priority " + std::to_string(level)));
  }
  EXPECT_THAT(system.process(), IsEmpty());
  EXPECT_THAT(system.thread(), IsEmpty());
}

TEST(Priority, lowers_the_priority_of_this_process) {
  Log_capture log;
  // Level 0 asks for 5 and 10; raising a nice value needs no special rights, unlike the negative
  // ones of levels 2 and 3.
  set_priority(0);
  EXPECT_EQ(log.count("ошибка"), 0) << log.text();
}

} // namespace
