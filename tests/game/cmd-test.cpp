/*
 * Checks the command processor: how it splits a line into words, finds the command named by the
 * first, reports failures, prints, completes names and limits nesting. Most tests use a processor
 * whose own commands are replaced by spies, so that a result comes from the processor and not from
 * a real command. What it shows is read from ryx::message_mgr and what it logs from a Log_capture.
 * The last tests cover commands built from functions and families of commands registered for
 * processors made later.
 */
#include "game/util/cmd/cmd.hpp"

#include "game/util/cmd/cmd-maker.hpp"

#include "game/util/message.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "util/unicode.hpp"

namespace {

// Passes all the words on to run, the command's name included as the first. matches() ignores what
// was typed and returns the fixed candidates, so a test can tell the command's own completions
// from the names the processor offers.
struct Spy_command : Cmd::Command {
  Str id;
  std::function<void(cr<Strs>)> run;
  Strs candidates;

  Spy_command(Str id, std::function<void(cr<Strs>)> run, Strs candidates = {})
      : id(std::move(id)), run(std::move(run)), candidates(std::move(candidates)) {}
  Str name() const override { return id; }
  Str description() const override { return "spy"; }
  void exec(cr<Strs> args) override { run(args); }
  Strs matches(cr<Strs>) override { return candidates; }
};

// A processor holding only the spies, which record every call.
struct Cmd_test : testing::Test {
  Cmd cmd;
  std::vector<Strs> calls;

  Cmd_test() {
    // The message manager is global; a new one keeps the messages of earlier tests off this test's
    // screen.
    ryx::message_mgr = std::make_unique<Message_mgr>();
    // A new processor already holds the registered commands, which would mix with the spies in
    // completion and lookup.
    cmd.commands.clear();
    const auto record = [this](cr<Strs> args) { calls.push_back(args); };
    // The spies are added in alphabetical order. The processor keeps the order of the list, and
    // the completion test expects it.
    add("#", record);
    add("alias", record, {"alias x y", "alias x z"});
    add("fail", [](cr<Strs>) { throw ryx::Error("boom"); });
    add("help", record);
    // Runs a line from inside a command, the way an alias or a rep does.
    add("nest", [this](cr<Strs>) { cmd.exec("help inner"); });
    add("print", [this](cr<Strs> args) { cmd.print(args.size() > 1 ? args[1] : ""); });
    add("raise", [](cr<Strs>) { throw std::runtime_error("not ours"); });
    add("scene", record);
    add("scene_back", record);
    add("script", record);
  }

  // Adds at the end, so a second command of the same name comes after the first.
  void add(cr<Str> name, std::function<void(cr<Strs>)> run, Strs candidates = {}) {
    cmd.commands.push_back(
        std::make_unique<Spy_command>(name, std::move(run), std::move(candidates)));
  }

  static std::vector<utf32> screen() {
    std::vector<utf32> texts;
    for (cr<Message> message : ryx::message_mgr->messages())
      texts.push_back(message.text);
    return texts;
  }
};

TEST(Cmd, splits_at_spaces_outside_quotes_and_drops_the_quotes) {
  // Quotes join what is inside them to the text they touch, so a"b c"d is the one word "ab cd".
  // Empty quotes make no word, an open quote lasts to the end of the line, and a tab does not
  // separate words.
  const std::pair<Str, Strs> cases[]{
      {R"(print "a b" c)", {"print", "a b", "c"}},
      {R"(print a"b c"d)", {"print", "ab cd"}},
      {R"(print "")", {"print"}},
      {R"(print "abc)", {"print", "abc"}},
      {"   help  ", {"help"}},
      {"a\tb  c", {"a\tb", "c"}},
      {"   ", {}},
  };
  for (const auto& [line, words] : cases)
    EXPECT_EQ(Cmd::split_words(line), words) << line;
}

TEST_F(Cmd_test, runs_the_named_command_with_all_words) {
  cmd.exec(R"(help "a b" c)");
  cmd.exec("   help");
  cmd.exec("# any comment");
  // The name is passed as the first word, and a # line is an ordinary command whose words simply
  // have no effect.
  EXPECT_EQ(calls, (std::vector<Strs>{{"help", "a b", "c"}, {"help"}, {"#", "any", "comment"}}));
  EXPECT_EQ(cmd.last_line, "# any comment");
}

TEST_F(Cmd_test, an_empty_line_does_nothing_at_all) {
  cmd.exec("help");
  const Log_capture log;
  // An empty line returns before it is stored, so the last line stays "help". A line of spaces is
  // different: it is stored and reported as an error, as the next test shows.
  cmd.exec("");
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(cmd.last_line, "help");
}

TEST_F(Cmd_test, every_failure_is_reported_on_the_log_and_the_screen) {
  // A ryx::Error adds its place and message to the report. Other exceptions give just the
  // "undefined error" text, and so does a line without any word.
  const std::pair<Str, Str> cases[]{
      {"HELP me", "error while execute command \"HELP me\":\nin "},
      {"fail now", "error while execute command \"fail now\":\nin "},
      {"raise", "undefined error while execute command \"raise\""},
      {"   ", "undefined error while execute command \"   \""},
  };
  for (const auto& [line, report] : cases) {
    ryx::message_mgr->clear();
    const Log_capture log;
    EXPECT_NO_THROW(cmd.exec(line));
    // The line is remembered even when it fails, so that it can be recalled and corrected.
    EXPECT_EQ(cmd.last_line, line);
    ASSERT_EQ(screen().size(), 1u) << line;
    const Str shown = utf32_to_8(screen()[0]);
    EXPECT_THAT(shown, StartsWith(report));
    EXPECT_THAT(log.text(), HasSubstr("Error   | "));
    EXPECT_THAT(log.text(), HasSubstr(shown));
  }
  // The screen still holds the report for the last row, the line of spaces, which has no cause
  // after it.
  EXPECT_THAT(utf32_to_8(screen()[0]), Not(HasSubstr(":\n")));
  ryx::message_mgr->clear();
  cmd.exec("HELP me");
  EXPECT_THAT(utf32_to_8(screen()[0]), EndsWith(": not finded command \"HELP me\""));
  ryx::message_mgr->clear();
  cmd.exec("fail");
  EXPECT_THAT(utf32_to_8(screen()[0]), EndsWith(": boom"));
  // "HELP me" must not have reached the help spy, since names are matched by case.
  EXPECT_TRUE(calls.empty());
}

TEST_F(Cmd_test, a_line_that_is_not_utf8_is_reported_too) {
  // \xE9 is not valid here, while \xD0\x96 by itself is a proper letter. Once a line is not UTF-8
  // the report escapes both, but last_line keeps the bytes as they were typed.
  const Str line = "print caf\xE9 \xD0\x96";
  EXPECT_NO_THROW(cmd.exec(line));
  EXPECT_EQ(cmd.last_line, line);
  ASSERT_EQ(screen().size(), 1u);
  EXPECT_THAT(utf32_to_8(screen()[0]),
              StartsWith(R"(error while execute command "print caf\xE9 \xD0\x96":)"));
  EXPECT_NO_THROW(cmd.exec("fail \xFF"));
  EXPECT_NO_THROW(cmd.exec("\xFF"));
  // One report for each of the three lines, even the one whose command name is the bad byte.
  EXPECT_EQ(screen().size(), 3u);
}

TEST_F(Cmd_test, a_nested_line_runs_inside_and_the_outer_line_is_the_last) {
  const Str line = "nest";
  cmd.exec(line);
  EXPECT_EQ(calls, (std::vector<Strs>{{"help", "inner"}}));
  // The inner "help inner" ran, but recall must bring back what the user typed.
  EXPECT_EQ(cmd.last_line, "nest");
  // The argument is the very field in which exec stores the line, so the text has to survive being
  // stored over itself.
  cmd.exec(cmd.last_line); // the console's recall
  EXPECT_EQ(cmd.last_line, "nest");
}

TEST_F(Cmd_test, the_first_of_equal_names_is_found) {
  add("help", [](cr<Strs>) { FAIL() << "an alias never shadows a command"; });
  cmd.exec("help");
  EXPECT_EQ(calls.size(), 1u);
  // Lookup needs the whole name in the same case; a beginning is enough only for completion.
  EXPECT_EQ(cmd.find_command("HELP"), nullptr);
  EXPECT_EQ(cmd.find_command("hel"), nullptr);
}

TEST_F(Cmd_test, print_logs_and_shows_a_message_for_3_5_seconds) {
  const Log_capture log;
  cmd.exec("print текст");
  // The log entry gives the processor's source file as its place, not that of the command that
  // printed.
  EXPECT_THAT(log.text(), HasSubstr("Info    | game/util/cmd/cmd.cpp:"));
  EXPECT_THAT(log.text(), HasSubstr(": текст\n"));
  ASSERT_EQ(ryx::message_mgr->messages().size(), 1u);
  const Message& message = ryx::message_mgr->messages().front();
  EXPECT_EQ(message.text, U"текст");
  EXPECT_EQ(message.lifetime, 3.5);
  EXPECT_EQ(message.bf, &blend_diff);
  EXPECT_EQ(message.blink_period, 0u);
}

TEST_F(Cmd_test, the_switches_choose_the_outputs) {
  // Each row is screen switch, log switch, then what is expected on the screen and in the log. The
  // case with both on is covered by the other tests.
  const std::tuple<bool, bool, bool, bool> cases[]{
      {false, true, false, true}, {true, false, true, false}, {false, false, false, false}};
  for (const auto& [screen_on, console_on, shown, logged] : cases) {
    cmd.log_screen = screen_on;
    cmd.log_console = console_on;
    ryx::message_mgr->clear();
    const Log_capture log;
    cmd.exec("print x");
    cmd.exec("fail");
    // Two messages, one printed and one error report: both kinds obey the same switches.
    EXPECT_EQ(screen().size(), shown ? 2u : 0u);
    EXPECT_EQ(log.count("Info    | "), logged ? 1 : 0);
    EXPECT_EQ(log.count("Error   | "), logged ? 1 : 0);
  }
}

TEST_F(Cmd_test, without_a_message_manager_output_only_goes_to_the_log) {
  // Stands for a time when no message manager exists; printing must then do without the screen and
  // still write to the log.
  ryx::message_mgr.reset();
  const Log_capture log;
  EXPECT_NO_THROW(cmd.exec("print x"));
  EXPECT_EQ(log.count("Info    | "), 1);
}

TEST_F(Cmd_test, completion_offers_the_names_that_begin_with_the_first_word) {
  const Strs all{"#",     "alias", "fail",  "help",       "nest",
                 "print", "raise", "scene", "scene_back", "script"};
  // An empty or blank line lists the plain names, while a typed beginning gets each name with a
  // space after it, ready for arguments. An opening quote counts as part of the word, so "sc in
  // quotes finds nothing. alias has candidates of its own, and they take the place of the names.
  const std::pair<Str, Strs> cases[]{
      {"", all},
      {"   ", all},
      {"sc", {"scene ", "scene_back ", "script "}},
      {"scene", {"scene ", "scene_back "}},
      {"help foo", {"help "}},
      {"  help", {"help "}},
      {"He", {}},
      {"\"sc", {}},
      {"alias x", {"alias x y", "alias x z"}},
  };
  for (const auto& [line, candidates] : cases)
    EXPECT_EQ(cmd.command_matches(line), candidates) << line;
  EXPECT_EQ(cmd.command_names(), all);
}

TEST_F(Cmd_test, a_line_nested_too_deeply_fails_once_and_every_enclosing_line_stops) {
  int runs = 0;
  // Calls itself twice, so if only the deepest line failed, each level would go on to its second
  // call and 32 levels would make 2^32 - 1 runs.
  add("branch", [&](cr<Strs>) {
    ++runs;
    cmd.exec("branch");
    cmd.exec("branch");
  });
  const Log_capture log;
  cmd.exec("branch");
  // Just the first chain of calls ran: 32 levels, with the 33rd line refused and all the enclosing
  // ones given up.
  EXPECT_EQ(runs, Cmd::max_depth);
  ASSERT_EQ(screen().size(), 1u);
  // One report for the whole nest, in place of one for each level.
  EXPECT_EQ(utf32_to_8(screen()[0]).find("error while execute command \"branch\":\nin "), 0u);
  EXPECT_THAT(utf32_to_8(screen()[0]), EndsWith(": команды вложены глубже 32 уровней"));
  EXPECT_EQ(log.count("Error   | "), 1);
  EXPECT_EQ(cmd.last_line, "branch");

  runs = 0;
  add("deep", [&](cr<Strs> args) {
    ++runs;
    if (const int left = std::stoi(args[1]); left > 0)
      cmd.exec("deep " + std::to_string(left - 1));
  });
  // Counts down from 31 to 0, which is 32 nested lines, exactly the allowed depth.
  cmd.exec("deep 31");
  EXPECT_EQ(runs, 32);
  // Still the single report from the branch line above; this one added none.
  EXPECT_EQ(screen().size(), 1u); // 32 levels are allowed
}

TEST_F(Cmd_test, a_line_abort_at_the_outermost_line_is_an_ordinary_report) {
  // Line_abort is the error that passes through enclosing lines. With no line around it there is
  // nothing more to stop, so it is reported like any other error and the next line runs as usual.
  add("abort_line", [](cr<Strs>) { throw Cmd::Line_abort("stop"); });
  cmd.exec("abort_line");
  cmd.exec("help");
  ASSERT_EQ(screen().size(), 1u);
  EXPECT_THAT(utf32_to_8(screen()[0]), EndsWith(": stop"));
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Cmd_test, a_data_built_command_runs_its_functions) {
  std::vector<Strs> runs;
  cmd.commands.push_back(std::make_unique<Cmd_maker>(
      cmd, "made", "made help",
      [&](Cmd_maker& self, Cmd& processor, cr<Strs> args) {
        EXPECT_EQ(self.name(), "made");
        // The function gets the processor that runs it, not a copy, so it can print or run further
        // lines there.
        EXPECT_EQ(&processor, &cmd);
        runs.push_back(args);
      },
      [](Cmd_maker& self, Cmd&, cr<Strs> words) {
        return Strs{self.description() + ' ' + std::to_string(words.size())};
      }));
  cmd.exec("made a");
  EXPECT_EQ(runs, (std::vector<Strs>{{"made", "a"}}));
  // The completion function gets all the words, the name included, hence 3 for "made x y". Its
  // result is used as it is.
  EXPECT_EQ(cmd.command_matches("made x y"), Strs{"made help 3"});
}

// An empty function is allowed, whether given as an empty Exec or as nullptr, and running such a
// command is no error. Without a completion function the processor falls back to offering the
// name.
TEST_F(Cmd_test, a_data_built_command_without_functions_does_nothing) {
  cmd.commands.push_back(std::make_unique<Cmd_maker>(cmd, "nothing", "", Cmd_maker::Exec()));
  cmd.commands.push_back(make_cmd(cmd, "null", "help of null", nullptr));
  const Log_capture log;
  cmd.exec("nothing at all");
  cmd.exec("null");
  EXPECT_EQ(log.text(), "");
  EXPECT_TRUE(screen().empty());
  EXPECT_EQ(cmd.find_command("null")->description(), "help of null");
  EXPECT_EQ(cmd.command_matches("null"), Strs{"null "});
  // The names come in the order they were added; adding a command to the list does not sort it
  // again.
  EXPECT_EQ(cmd.command_matches("n"), (Strs{"nest ", "nothing ", "null "}));
}

// The names are deliberately out of order, so that a sorted result must come from the processor.
void add_registered_probes(Cmd& cmd) {
  for (const Str name : {"zeta", "a_b", "!", "ab", "a"})
    cmd.commands.push_back(std::make_unique<Spy_command>(name, [](cr<Strs>) {}));
}

TEST(Cmd, a_registered_family_joins_every_processor_built_later_sorted_by_name) {
  // Registration affects processors built after this call and is not undone at the end of the
  // test, so later ones in the same run have these commands too.
  Cmd::register_family(add_registered_probes);
  const auto probes_of = [](cr<Cmd> cmd) {
    Strs probes;
    for (cr<Str> name : cmd.command_names())
      if (std::ranges::count(Strs{"zeta", "a_b", "!", "ab", "a"}, name))
        probes.push_back(name);
    return probes;
  };
  // The order is by character code: "_" comes before "b", so "a_b" stands before "ab".
  const Strs sorted{"!", "a", "a_b", "ab", "zeta"};
  EXPECT_EQ(probes_of(Cmd()), sorted);
  EXPECT_EQ(probes_of(ryx::cmd()), sorted);
  // Each call gives the same shared processor, unlike Cmd(), which makes a new one.
  EXPECT_EQ(&ryx::cmd(), &ryx::cmd());
  const Strs names = Cmd().command_names();
  // The registered names are sorted in among all the others, not added in a block at the end.
  EXPECT_TRUE(std::ranges::is_sorted(names));
}

} // namespace
