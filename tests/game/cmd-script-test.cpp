/*
 * Checks script and script_instant, which run the lines of a text file as console lines, and
 * add_script_task, which starts a script from code. script reports the start, or why the file
 * cannot be read, at once, and then runs one line in each step(). script_instant only queues a
 * task, and everything it does or reports comes in the next step. Both live in ryx::task_mgr, so
 * the tests watch its size and clear it to stop a script. Other tests pin which files are refused
 * and that a running script cannot be overwritten.
 */
#include <sys/stat.h>

#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "game/console-fixture.hpp"
#include "game/util/cmd/cmd-script.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "support/bad-inputs.hpp"
#include "support/temp-dir.hpp"
#include "util/text.hpp"

namespace {

class Cmd_script : public Console_test {
protected:
  Temp_dir dir;

  // Relative paths that are not found as typed are looked up under launch_dir, so they lead into
  // this test's own folder.
  Cmd_script() { launch_dir = dir.path(); }

  static Str started(cr<Str> path) { return "запуск скрипта \"" + path + '"'; }
  static Str ended(cr<Str> path) { return "завершение скрипта \"" + path + '"'; }
  static Str not_found(cr<Str> path) {
    return "файл скрипта \"" + path + "\" не найден.\nИгнор исполнения скрипта";
  }
};

TEST_F(Cmd_script, runs_one_line_per_step_and_ends_in_the_next) {
  const Str path = dir.write("three.txt", "print 1\nprint 2\nprint 3\n");
  // The word after the path has no effect.
  EXPECT_THAT(run("script " + path + " ignored"), ElementsAre(started(path)));
  EXPECT_THAT(step(), ElementsAre("1 "));
  // A script line runs as an outermost line, so it replaces the typed one as the last line.
  EXPECT_EQ(cmd.last_line, "print 1");
  EXPECT_THAT(step(), ElementsAre("2 "));
  EXPECT_THAT(step(), ElementsAre("3 "));
  EXPECT_EQ(cmd.last_line, "print 3");
  // The end takes a step of its own after the last line: three lines need four steps.
  EXPECT_THAT(step(), ElementsAre(ended(path)));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Cmd_script, reads_the_lines_as_typed) {
  // An empty file still starts and ends. The \r of a Windows line end is not part of the line,
  // blank and "# " lines print nothing, and the last line needs no line end.
  const std::pair<Str, Strs> cases[]{
      {"", {}},
      {"print a\r\nprint b\r\n", {"a ", "b "}},
      {"print a\n\n# print no\nprint \"x  y\"", {"a ", "x  y "}},
      {"print last", {"last "}},
  };
  for (const auto& [text, printed] : cases) {
    const Str path = dir.write("lines.txt", text);
    EXPECT_THAT(run("script " + path), ElementsAre(started(path)));
    Strs shown;
    // A step may show nothing at a blank or # line, so the loop waits for the end message and not
    // for an empty step.
    for (Strs step_shown = step(); step_shown != Strs{ended(path)}; step_shown = step()) {
      ASSERT_LT(shown.size(), 10u) << text;
      shown.insert(shown.end(), step_shown.begin(), step_shown.end());
    }
    EXPECT_EQ(shown, printed) << text;
  }
}

TEST_F(Cmd_script, a_failing_line_is_reported_and_the_script_goes_on) {
  const Str path = dir.write("fail.txt", "#start\nprint ok\n");
  run("script " + path);
  const Strs report = step();
  ASSERT_EQ(report.size(), 1u);
  // "#" is a command name and needs a space after it; "#start" is a different, unknown name.
  EXPECT_THAT(report[0], EndsWith(": not finded command \"#start\""));
  EXPECT_THAT(step(), ElementsAre("ok "));
}

TEST_F(Cmd_script, a_path_is_tried_as_given_then_under_the_launch_directory) {
  dir.write("a/b.txt", "print found\n");
  // The backslash is taken as a folder separator, and the messages show the path that was finally
  // used, not the one typed.
  EXPECT_THAT(run(R"(script a\b.txt)"), ElementsAre(started(dir.path("a/b.txt"))));
  EXPECT_THAT(step(), ElementsAre("found "));
  EXPECT_THAT(step(), ElementsAre(ended(dir.path("a/b.txt"))));

  EXPECT_THAT(run(R"(script_instant a\b.txt)"), IsEmpty());
  EXPECT_THAT(step(),
              ElementsAre(started(dir.path("a/b.txt")), "found ", ended(dir.path("a/b.txt"))));
}

TEST_F(Cmd_script, a_missing_file_ends_the_script_unrun) {
  // When nothing is found, the path under the launch directory is the one reported. script says so
  // at once and still gives its end message in the next step.
  EXPECT_THAT(run("script none.txt"), ElementsAre(not_found(dir.path("none.txt"))));
  EXPECT_THAT(step(), ElementsAre(ended(dir.path("none.txt"))));
  EXPECT_THAT(step(), IsEmpty());

  EXPECT_THAT(run("script_instant none.txt"), IsEmpty());
  // script_instant looks for the file when its task runs, and after a missing file it gives no end
  // message.
  EXPECT_THAT(step(), ElementsAre(not_found(dir.path("none.txt"))));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Cmd_script, script_instant_runs_every_line_in_one_step) {
  const Str path = dir.write("all.txt", "print 1\r\n# skip\nprint 2\n");
  run("script_instant " + path);
  // Start, lines and end all belong to the one step.
  EXPECT_THAT(step(), ElementsAre(started(path), "1 ", "2 ", ended(path)));
  EXPECT_EQ(cmd.last_line, "print 2");
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Cmd_script, both_need_a_path) {
  EXPECT_THAT(run("script").at(0), EndsWith(": need more parameters in script command"));
  EXPECT_THAT(run("script_instant").at(0),
              EndsWith(": need more parameters in script_instant command"));
  EXPECT_EQ(ryx::task_mgr.size(), 0u);
}

TEST_F(Cmd_script, clearing_the_tasks_stops_a_script_without_a_message) {
  const Str path = dir.write("long.txt", "print 1\nprint 2\n");
  run("script " + path);
  step();
  ryx::task_mgr.clear();
  // A dropped script runs no further line and does not report its end either.
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Cmd_script, a_script_may_start_scripts) {
  const Str inner = dir.write("inner.txt", "print inner\n");
  const Str outer = dir.write("outer.txt", "script " + inner + "\nprint outer\n");
  add_script_task(cmd, outer);
  // The outer script's own start message came before this step; what shows here is its first line
  // starting the inner one. The inner script runs nothing yet.
  EXPECT_THAT(step(), ElementsAre(started(inner)));
  // From the second step on both scripts advance once a step, the outer first because it was
  // queued first.
  EXPECT_THAT(step(), ElementsAre("outer ", "inner "));
  EXPECT_THAT(step(), ElementsAre(ended(outer), ended(inner)));
}

// A start script or script on /dev/zero once grew one line until memory ran out; script_instant
// on /dev/urandom froze the game for good.
TEST_F(Cmd_script, only_regular_files_within_the_caps_are_read) {
  const Str fifo = dir.path("fifo");
  // Opening a fifo for reading normally waits for a writer, and there is none here, so the kind of
  // file has to be known before it is opened that way.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Str big = dir.write("big.txt", Str(max_script_bytes + 1, '\n'));
  // The long line is the second. "print 1" before it must not run either: the whole file is
  // refused before its first line.
  const Str long_line = dir.write("long.txt", "print 1\n" + Str(max_script_line + 1, 'x'));
  const std::pair<Str, Str> refused[]{
      {"/dev/zero", "script \"/dev/zero\" is not a regular file"},
      {"/dev/urandom", "script \"/dev/urandom\" is not a regular file"},
      {fifo, "script " + in_quotes(fifo) + " is not a regular file"},
      {dir.path("."), "script " + in_quotes(dir.path(".")) + " is not a regular file"},
      {big, "script " + in_quotes(big) + " is larger than 1048576 bytes"},
      {long_line, "script " + in_quotes(long_line) + ": line 2 is longer than 4096 bytes"},
  };
  for (const auto& [path, error] : refused) {
    EXPECT_THAT(run("script " + path), ElementsAre(error));
    // script ends as after a missing file, with its end message in the next step, whereas
    // script_instant shows just the error.
    EXPECT_THAT(step(), ElementsAre(ended(path)));
    EXPECT_THAT(run("script_instant " + path), IsEmpty());
    EXPECT_THAT(step(), ElementsAre(error));
  }
  const Str fixture = bad_input_text("script/instant-urandom.txt");
  run(fixture.substr(0, fixture.find('\n')));
  EXPECT_THAT(step(), ElementsAre("script \"/dev/urandom\" is not a regular file"));

  // "# " and the x's make exactly 4096 bytes, the longest line allowed; the line end does not
  // count towards it.
  const Str at_caps = "# " + Str(max_script_line - 2, 'x') + '\n';
  const Str full = dir.write("full.txt", Str(max_script_bytes / at_caps.size(), '\n') + at_caps);
  EXPECT_THAT(run("script_instant " + full), IsEmpty());
  EXPECT_THAT(step(), ElementsAre(started(full), ended(full)));
}

TEST_F(Cmd_script, a_running_script_cannot_be_written) {
  const Str path = dir.path("self.txt");
  // The script's only line tells stats to write its table over the script itself.
  const Str text = "stats " + path + " 1 1\n";
  dir.write("self.txt", text);
  for (cr<Str> command : {Str("script "), Str("script_instant ")}) {
    run(command + path);
    const Strs shown = step();
    EXPECT_THAT(shown, Contains(HasSubstr(": cannot write " + in_quotes(path) +
                                          ": it is the game's running script")))
        << command;
    // script needs this further step to end. Without it the file would still count as running for
    // the next command and for the last check.
    step();
  }
  EXPECT_EQ(dir.read("self.txt"), text);
  EXPECT_EQ(run("stats " + path + " 1 1").size(), 3u); // no script reads it now
}

TEST_F(Cmd_script, a_path_that_is_not_utf8_is_shown_escaped) {
  // The byte \xFF cannot occur in UTF-8, so the messages show it as four plain characters instead
  // of failing.
  EXPECT_THAT(run("script \xFF.txt"), ElementsAre(HasSubstr(dir.path("\\xFF.txt"))));
  EXPECT_THAT(step(), ElementsAre(HasSubstr(dir.path("\\xFF.txt"))));
  // The task is still held in the step that shows its end; the following step, which prints
  // nothing, lets it go.
  EXPECT_EQ(ryx::task_mgr.size(), 1u);
  EXPECT_THAT(step(), IsEmpty());
}

} // namespace
