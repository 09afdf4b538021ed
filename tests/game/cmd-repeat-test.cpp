/*
 * Checks the commands that run another line later or many times: timed, rep and drep. timed and
 * drep put a task into ryx::task_mgr, and its line runs in later calls of step(), while rep runs
 * its line within the command itself. The tests compare what run() and step() show, and count runs
 * with small commands added to the processor. They also pin the limits: 4 million repeats across
 * nested reps, 4 MiB of output per value of ryx::tick_count, and the nesting depth.
 */
#include "game/util/cmd/cmd-repeat.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/console-fixture.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/message.hpp"
#include "support/bad-inputs.hpp"
#include "support/log-capture.hpp"

namespace {

class Cmd_repeat : public Console_test {
protected:
  // The steps, counted from 1, in which "x " was printed, once per print.
  std::vector<int> steps_printing_x(int steps, Delta_time dt) {
    std::vector<int> printing;
    for (int i = 1; i <= steps; ++i)
      for (cr<Str> shown : step(dt))
        if (shown == "x ")
          printing.push_back(i);
    return printing;
  }
};

// A count that is not a number is refused like 0, so "rep abc" gets the "less than 1" message.
// Each report must be a single message that opens with the typed line and ends with the cause.
TEST_F(Cmd_repeat, every_argument_error_is_reported_and_queues_nothing) {
  const std::pair<Str, Str> cases[]{
      {"timed 5", "в команде timed недостаточно аргументов"},
      {"timed -1 print hi", "задержка < 0"},
      {"rep", "в команде repeat не задано число повторений"},
      {"rep 3", "в команде repeat не задана команда для повторения"},
      {"rep 0 print x", "число повторений не должно быть меньше 1"},
      {"rep abc print x", "число повторений не должно быть меньше 1"},
      {"rep 4000001 print x", "число повторений не должно быть больше 4M"},
      {"drep", "не задано число повторений"},
      {"drep 3", "не задана задержка"},
      {"drep 3 0", "не задана команда для повторения"},
      {"drep abc 1 print x", "число повторений не должно быть меньше 1"},
      {"drep 4000001 1 print x", "число повторений не должно быть больше 4M"},
      {"drep 3 -1 print x", "задержка должна быть положительной"},
  };
  for (const auto& [line, message] : cases) {
    const Strs shown = run(line);
    ASSERT_EQ(shown.size(), 1u) << line;
    EXPECT_THAT(shown[0], StartsWith("error while execute command \"" + line + "\":\nin "));
    EXPECT_THAT(shown[0], EndsWith(": " + message)) << line;
    // The arguments are checked before a task is made, so a refused line leaves nothing behind to
    // run later.
    EXPECT_EQ(ryx::task_mgr.size(), 0u) << line;
  }
}

TEST_F(Cmd_repeat, timed_quotes_every_word_and_runs_in_the_next_step) {
  // timed rebuilds the line from its words, quoting each and adding a space after it, so that "a
  // b" is still one word when the task runs it. The message puts its own quotes around that, hence
  // the doubled quote at the start.
  EXPECT_THAT(run(R"(timed 0 print "a b")"),
              ElementsAre(R"(команда ""print" "a b" " поставлена на таймер)"));
  EXPECT_THAT(step(), ElementsAre("a b "));
  // The task runs its line as an outermost one, so the rebuilt text becomes the last line.
  EXPECT_EQ(cmd.last_line, R"("print" "a b" )");
  EXPECT_THAT(step(), IsEmpty());
  // A delay that is not a number counts as 0, though a negative one is refused.
  run("timed abc print x");
  EXPECT_THAT(step(), ElementsAre("x "));
}

TEST_F(Cmd_repeat, timed_fires_at_step_ceil_of_delay_over_dt_plus_one) {
  // With steps of 0.25, a delay of 0.9 is 3.6 steps, rounded up to 4, plus one: step 5. A delay of
  // 0.1 gives 1 + 1 = 2, and 0 gives step 1.
  const std::tuple<Str, int> cases[]{{"1", 5}, {"0.9", 5}, {"0.1", 2}, {"0", 1}, {"abc", 1}};
  for (const auto& [delay, fires] : cases) {
    run("timed " + delay + " print x");
    // Eight steps go past the latest expected one, so a line that fired twice would show.
    EXPECT_EQ(steps_printing_x(8, 0.25), std::vector<int>{fires}) << delay;
  }
}

TEST_F(Cmd_repeat, a_killed_timed_line_runs_at_once_and_a_cleared_one_never) {
  // The test keeps its own pointer to the task so that it can kill it. The delay of 100 is far
  // off, so only the kill can have run the line.
  const auto task = std::make_shared<Timed_cmd>(cmd, "print killed", 100);
  ryx::task_mgr.add(Shared<Task>(task));
  ryx::message_mgr->clear();
  task->kill();
  EXPECT_THAT(screen(), ElementsAre("killed "));
  task->kill();
  EXPECT_THAT(step(), IsEmpty());

  run("timed 0 print cleared");
  // Clearing the manager drops the task without running its line, unlike kill().
  ryx::task_mgr.clear();
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(error_of([&] { Timed_cmd(cmd, "", 0); }), "команда пуста");
}

TEST_F(Cmd_repeat, rep_runs_its_line_at_once_and_a_failing_run_does_not_stop_it) {
  // Nested counts multiply: 3 runs of a rep 2 print x six times.
  EXPECT_THAT(run("rep 3 rep 2 print x"), ElementsAre("x ", "x ", "x ", "x ", "x ", "x "));
  EXPECT_THAT(run(R"(rep 2 print "a b")"), ElementsAre("a b ", "a b "));
  const Strs shown = run("rep 2 nothing");
  ASSERT_EQ(shown.size(), 2u);
  // rep puts a space after each word when it rebuilds the line, which is why the unknown name is
  // shown with one. Each failing run gives its own report, and the typed line stays the last line
  // because the inner ones are nested.
  EXPECT_THAT(shown[1], EndsWith(": not finded command \"nothing \""));
  EXPECT_EQ(cmd.last_line, "rep 2 nothing");
}

TEST_F(Cmd_repeat, the_cap_holds_for_the_product_of_nested_counts) {
  const Log_capture log;
  const Strs shown = run("rep 4000000 rep 4000000 print x");
  ASSERT_EQ(shown.size(), 1u);
  // The outer count alone is allowed; the report names the inner rep, whose count takes the
  // product over the cap.
  EXPECT_EQ(shown[0].find("error while execute command \"rep 4000000 print x \":\nin "), 0u);
  EXPECT_THAT(shown[0], EndsWith(": число повторений не должно быть больше 4M"));
  EXPECT_EQ(log.count("Error   | "), 1);

  // The failure ends the outer rep too; otherwise its three runs would give three reports.
  const Strs inner_too_many = run("rep 3 rep 4000001 print x");
  EXPECT_EQ(inner_too_many.size(), 1u);
  // 2 x 2,000,000 is exactly 4,000,000 and passes, but the innermost 2 makes it 8,000,000.
  EXPECT_THAT(run("rep 2 rep 2000000 rep 2 print x"), ElementsAre(EndsWith(" 4M")));
  // The product of the stopped lines must not carry over to the next one.
  EXPECT_THAT(run("print after"), ElementsAre("after "));
}

// 4M runs of "version" once wrote 316 MB of log in one tick: past 4 MiB of output in a tick a rep
// stops, and the reps around it with it; the next tick starts afresh.
TEST_F(Cmd_repeat, reps_stop_once_their_tick_has_printed_4_mib) {
  int runs = 0;
  const Str kib(1024, 'k'); // 2 KiB a run: to the log and to the screen
  cmd.commands.push_back(std::make_unique<Cmd_maker>(
      cmd, "say", "", [&](Cmd_maker&, Cmd& processor, cr<Strs>) { ++runs, processor.print(kib); }));
  // 2048 runs of 2 KiB make exactly 4 MiB, which is not yet more than the limit, so the run that
  // crosses it is number 2049.
  const Str stopped = "rep stopped at run 2049: more than 4 MiB of output in one tick";
  // The allowance belongs to one value of tick_count, so raising it keeps output from before out
  // of this count.
  ++ryx::tick_count;
  const Log_capture log;
  EXPECT_THAT(run("rep 4000000 say").back(), EndsWith(stopped));
  EXPECT_EQ(runs, 2049);
  EXPECT_EQ(log.count("Error   | "), 1);

  // The output is measured after a run, not before it, so one x still appears before the rep stops
  // at run 1.
  EXPECT_THAT(run("rep 2 print x"),
              ElementsAre("x ", EndsWith(": rep stopped at run 1: more than 4 MiB of output "
                                         "in one tick")))
      << "the tick has printed enough already";
  ++ryx::tick_count;
  runs = 0;
  // Two inner reps of 1000 make 2000 runs, and the third gets to its run 49, which is number 2049
  // in all.
  EXPECT_THAT(run("rep 10 rep 1000 say").back(),
              EndsWith("rep stopped at run 49: more than 4 MiB of output in one tick"));
  EXPECT_EQ(runs, 2049) << "the third inner rep stops, and the outer one with it";
  ++ryx::tick_count;
  EXPECT_THAT(run("rep 2 print x"), ElementsAre("x ", "x "));
}

TEST_F(Cmd_repeat, a_script_of_4_million_versions_prints_a_few_mib_and_goes_on) {
  run("script_instant " + bad_input_path("script/rep-4m-version.txt"));
  // Gives the script's step an allowance of its own.
  ++ryx::tick_count;
  const Log_capture log;
  step(); // the script runs whole in it
  EXPECT_EQ(log.count("more than 4 MiB of output in one tick"), 2) << "the log and the screen copy";
  // A loose upper bound of 16 MiB on everything the log captured, not the expected size.
  EXPECT_LT(log.text().size(), 16u << 20);
  // The script's next line sets a timer for exit; finding its confirmation shows that stopping the
  // rep did not stop the script.
  EXPECT_EQ(log.count("команда \"\"exit\" \" поставлена на таймер"), 2) << "the line after it ran";
}

TEST_F(Cmd_repeat, a_branching_alias_ends_at_once) {
  // Each r starts two more, so the number of lines would keep doubling down to the depth limit.
  // The first line that is too deep must therefore stop all those around it, leaving a single
  // report.
  cmd.exec("alias r rep 2 r");
  const Log_capture log;
  const Strs shown = run("r");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], EndsWith(": команды вложены глубже 32 уровней"));
  EXPECT_EQ(log.count("Error   | "), 1);
}

TEST_F(Cmd_repeat, rep_may_run_4_million_lines_in_one_step) {
  int runs = 0;
  // The command prints nothing, so the output limit stays out of play and the full count, exactly
  // at the cap, can run.
  cmd.commands.push_back(
      std::make_unique<Cmd_maker>(cmd, "count", "", [&](Cmd_maker&, Cmd&, cr<Strs>) { ++runs; }));
  EXPECT_THAT(run("rep 4000000 count"), IsEmpty());
  EXPECT_EQ(runs, 4'000'000);
}

TEST_F(Cmd_repeat, drep_runs_its_line_a_delay_apart) {
  EXPECT_THAT(
      run("drep 3 0 print x"),
      ElementsAre("команда \"print x \" поставлена на повторение 3 раз каждые 0.000 секунд"));
  // With no delay the line still runs once a step, not three times in the first.
  EXPECT_EQ(steps_printing_x(6, 0.25), (std::vector<int>{1, 2, 3}));

  EXPECT_THAT(
      run("drep 5 1 print x"),
      ElementsAre("команда \"print x \" поставлена на повторение 5 раз каждые 1.000 секунд"));
  // A delay of 1 is four steps of 0.25, and the first run waits for a whole delay. It comes in
  // step 4, where timed with the same delay fires in step 5.
  EXPECT_EQ(steps_printing_x(24, 0.25), (std::vector<int>{4, 8, 12, 16, 20}));

  // A delay shorter than the step is already over in the first one.
  run("drep 1 0.001 print x");
  EXPECT_EQ(steps_printing_x(4, 1.0 / 240), std::vector<int>{1});

  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Cmd_repeat, drep_runs_at_most_30_times_in_one_step) {
  int runs = 0;
  cmd.commands.push_back(
      std::make_unique<Cmd_maker>(cmd, "count", "", [&](Cmd_maker&, Cmd&, cr<Strs>) { ++runs; }));
  // A step of 0.1 covers 100 delays of 0.001, so all 40 runs are due at once. The first step does
  // 30, the second the remaining 10, and the third has none left.
  run("drep 40 0.001 count");
  step(0.1);
  EXPECT_EQ(runs, 30);
  step(0.1);
  EXPECT_EQ(runs, 40);
  step(0.1);
  EXPECT_EQ(runs, 40);
}

// A failing run uses up one of the two repeats, so the task ends after two reports instead of
// trying for ever.
TEST_F(Cmd_repeat, drep_counts_its_runs_through_failures) {
  run("drep 2 0 nothing");
  EXPECT_EQ(step().size(), 1u);
  EXPECT_EQ(step().size(), 1u);
  EXPECT_THAT(step(), IsEmpty());
}

} // namespace
