/*
 * Runs console lines through the shared console fixture and checks what they show on the screen,
 * what they write to the log and what state they leave in cmd. Covered are the general commands:
 * printing, errors, aliases, output switches, help and exit. A failing command does not throw at
 * the caller but turns into a report, which the tests match at its start and end because the
 * source location in between may vary.
 */
#include "engine/window/hooks.hpp"
#include "game/console-fixture.hpp"
#include "game/util/message.hpp"
#include "support/log-capture.hpp"

namespace {

using Cmd_common = Console_test;

// Builds the report's fixed beginning around the quoted line. With an empty message it serves as a
// prefix for StartsWith; with ": a b " it is the whole report of an error that has no location.
Str failure(cr<Str> line, cr<Str> message) {
  return "error while execute command " + ('"' + line + '"') + ":\nin " + message;
}

TEST_F(Cmd_common, print_joins_the_words_each_with_a_space) {
  const std::pair<Str, Str> cases[]{
      {"print hello world", "hello world "},
      {R"(print "hello world")", "hello world "},
      {R"(print a "" b)", "a b "},
  };
  // Each word brings its own trailing space, and an empty quoted word adds nothing, not even a
  // space: a "" b gives "a b ".
  for (const auto& [line, shown] : cases)
    EXPECT_THAT(run(line), ElementsAre(shown)) << line;
  const Strs report = run("print");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_THAT(report[0], StartsWith(failure("print", "")));
  EXPECT_THAT(report[0], EndsWith(": need more parameters for print command"));
}

TEST_F(Cmd_common, error_raises_its_words_with_an_empty_location) {
  EXPECT_THAT(run("error a b"), ElementsAre(failure("error a b", ": a b ")));
  EXPECT_THAT(run("error"), ElementsAre(failure("error", ": ")));
}

TEST_F(Cmd_common, an_alias_runs_its_stored_line) {
  EXPECT_THAT(run("alias hi print hello"), IsEmpty());
  EXPECT_THAT(run("hi"), ElementsAre("hello "));
  EXPECT_EQ(cmd.last_line, "hi");
  EXPECT_EQ(cmd.commands.back()->name(), "hi");
  EXPECT_EQ(cmd.commands.back()->description(), "alias for \"print hello \"");

  EXPECT_THAT(run(R"(alias two print "a b")"), IsEmpty());
  EXPECT_THAT(run("two x y"), ElementsAre("a b ")); // its own words are ignored

  run("alias bare print");
  // The stored line keeps the space after its last word, so the report quotes "print " and not
  // "bare". last_line still holds what was typed.
  const Strs report = run("bare");
  ASSERT_EQ(report.size(), 1u); // the inner line "print " fails, reported once
  EXPECT_THAT(report[0], StartsWith(failure("print ", "")));
  EXPECT_THAT(report[0], EndsWith(": need more parameters for print command"));
  EXPECT_EQ(cmd.last_line, "bare");
}

TEST_F(Cmd_common, an_alias_needs_a_name_and_a_line_and_never_replaces_a_name) {
  EXPECT_THAT(run("alias x").at(0), EndsWith(": need more parameters for alias command"));
  EXPECT_THAT(run("alias").at(0), EndsWith(": need more parameters for alias command"));
  const std::size_t count = cmd.commands.size();
  // The alias is added to the list, hence count + 1, yet the name still reaches the built-in
  // print, as the next check shows.
  run("alias print error never");
  EXPECT_EQ(cmd.commands.size(), count + 1);
  EXPECT_THAT(run("print shown"), ElementsAre("shown "));
}

TEST_F(Cmd_common, alias_completion_offers_the_commands_for_its_line) {
  Strs every;
  for (cr<Str> name : cmd.command_names())
    every.push_back("alias x " + name);
  EXPECT_EQ(cmd.command_matches("alias x"), every);
  EXPECT_EQ(cmd.command_matches("alias x he"), Strs{"alias x help"});
  // No command fits zz, so the answer falls back to the bare "alias ", the same as for the
  // unfinished word alone.
  EXPECT_EQ(cmd.command_matches("alias x zz"), Strs{"alias "});
  EXPECT_EQ(cmd.command_matches("alias"), Strs{"alias "});
}

TEST_F(Cmd_common, the_output_switches_read_a_number) {
  const std::tuple<Str, bool> cases[]{{"0", false}, {"abc", false}, {"2", true},
                                      {"-1", true}, {"0x1", false}, {"1abc", true}};
  // The leading number decides and anything but zero means on. 0x1 reads as 0 because reading
  // stops at the x, 1abc reads as 1, and a word without a number counts as 0.
  for (const auto& [word, on] : cases) {
    cmd.exec("log_console " + word);
    EXPECT_EQ(cmd.log_console, on) << word;
    cmd.exec("log_screen " + word);
    EXPECT_EQ(cmd.log_screen, on) << word;
  }
  // run() sees only what reaches the screen, so the reports below need this switch on, whatever
  // the last row of the table left.
  cmd.log_screen = true;
  EXPECT_THAT(run("log_console").at(0), EndsWith(": need more parameters for log_console command"));
  EXPECT_THAT(run("log_screen").at(0), EndsWith(": need more parameters for log_screen command"));
}

TEST_F(Cmd_common, log_console_silences_output_and_reports) {
  cmd.exec("log_console 0");
  const Log_capture log;
  EXPECT_THAT(run("print a"), ElementsAre("a "));
  run("nothing");
  EXPECT_EQ(log.count("Info    | "), 0);
  EXPECT_EQ(log.count("Error   | "), 0);
  cmd.exec("log_console 1");
  cmd.exec("log_screen 0");
  EXPECT_THAT(run("print a"), IsEmpty());
  // Exactly one line: the print still reaches the log with the screen off, and the two switch
  // commands before it write no Info line of their own.
  EXPECT_EQ(log.count("Info    | "), 1);
}

TEST_F(Cmd_common, a_comment_needs_its_space) {
  EXPECT_THAT(run("# any text"), IsEmpty());
  // The sign is an ordinary command name, so without the space the whole word is looked up as a
  // command and not found.
  EXPECT_THAT(run("#comment"), ElementsAre(StartsWith(failure("#comment", ""))));
  EXPECT_THAT(run("#comment")[0], EndsWith(": not finded command \"#comment\""));
}

TEST_F(Cmd_common, cls_removes_every_message) {
  cmd.exec("print a");
  cmd.exec("print b");
  cmd.exec("cls");
  EXPECT_THAT(screen(), IsEmpty());
  ryx::message_mgr.reset();
  // With the message manager gone there is no screen to read, so the report is looked for in the
  // log.
  const Log_capture log;
  cmd.exec("cls");
  EXPECT_THAT(log.text(), HasSubstr(": ryx::message_mgr не инициализирован"));
}

TEST_F(Cmd_common, help_lists_every_command_in_one_message_aliases_last) {
  cmd.exec("alias hi print hello");
  const Strs shown = run("help me");
  ASSERT_EQ(shown.size(), 1u);
  // Built from cmd.commands in list order, so a new command needs no change here; an alias comes
  // last because it is appended. The extra word in "help me" is ignored.
  Str expected = "Commands info:\n";
  for (cr<Unique<Cmd::Command>> command : cmd.commands)
    expected += "* " + command->name() + " - " + command->description() + '\n';
  EXPECT_EQ(shown[0], expected);
  EXPECT_THAT(shown[0], StartsWith("Commands info:\n* # - start of one-line commentary\n"));
  EXPECT_THAT(shown[0], EndsWith("\n* hi - alias for \"print hello \"\n"));
}

TEST_F(Cmd_common, version_prints_the_build) {
  // The text is a literal and must be updated together with the build's version string.
  EXPECT_THAT(run("version x"), ElementsAre("game version: v0.273.3.0 24.10.2026 15:22"));
}

TEST_F(Cmd_common, exit_asks_the_host_to_end) {
  int exits = 0;
  ryx::soft_exit = [&] { ++exits; };
  EXPECT_THAT(run("exit now"), IsEmpty());
  EXPECT_EQ(exits, 1);
  // Also drops the lambda, which holds a reference to the local exits and must not outlive this
  // test.
  ryx::soft_exit = {};
  EXPECT_THAT(run("exit").at(0), EndsWith(": ryx::soft_exit не инициализирован"));
}

TEST_F(Cmd_common, an_alias_of_itself_ends_with_one_report) {
  const std::pair<Strs, Str> cases[]{
      {{"alias a a"}, "a"},
      {{"alias p q", "alias q p"}, "p"},
  };
  // Covers a direct loop and one through a second alias. The depth limit raises one error that is
  // reported once, not once per level, and the print at the end shows that the depth count is back
  // to normal afterwards.
  for (const auto& [aliases, line] : cases) {
    for (cr<Str> alias : aliases)
      cmd.exec(alias);
    const Log_capture log;
    const Strs shown = run(line);
    ASSERT_EQ(shown.size(), 1u) << line;
    EXPECT_THAT(shown[0], EndsWith(": команды вложены глубже 32 уровней"));
    EXPECT_EQ(log.count("Error   | "), 1);
    EXPECT_EQ(cmd.last_line, line);
    EXPECT_THAT(run("print after"), ElementsAre("after "));
  }
}

} // namespace
