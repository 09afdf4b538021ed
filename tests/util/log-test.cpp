/*
 * Checks the log's line format, its level and output switches, the life of its file and its
 * behaviour under many threads. Console swaps the buffers of std::cout and std::cerr for its
 * scope, while Temp_dir gives a place for the log file, which is read back and matched as text.
 * Several expectations are built from __LINE__, so the distance between such a line and the call
 * it refers to must not change.
 */
#include "util/log.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "port/os/calendar.hpp"
#include "support/checks.hpp"
#include "support/temp-dir.hpp"

namespace {

// What the log writes to standard output and to standard error, kept apart.
class Console : Non_copyable {
public:
  // Declared ahead of the saved pointers because members are initialised in this order: both
  // buffers must exist before the constructor hands them to the streams.
  std::ostringstream out, err;

  // rdbuf(new) installs the new buffer and returns the previous one, so one call both redirects a
  // stream and saves what the destructor puts back.
  Console() : _old_out(std::cout.rdbuf(out.rdbuf())), _old_err(std::cerr.rdbuf(err.rdbuf())) {}

  // Runs before out and err are destroyed, so the global streams are not left pointing at dead
  // buffers.
  ~Console() {
    std::cout.rdbuf(_old_out);
    std::cerr.rdbuf(_old_err);
  }

private:
  std::streambuf* _old_out;
  std::streambuf* _old_err;
};

// 22:13 14.11.2023 in coordinated universal time.
void stop_the_clock() {
  // 1,700,000,000 s is 19,675 days and 80,000 s, and 80,000 s is 22 h 13 min 20 s; the expected
  // banners show no seconds.
  os::set_calendar_clock([] { return std::time_t{1'700'000'000}; });
}

TEST(Log, starts_each_line_with_its_prefix_and_the_callers_place) {
  Console console;
  ryx::log_switches.debug = true;
  // The four log calls must follow directly, one per line, since they are expected at line to line
  // + 3.
  const int line = __LINE__ + 1;
  ryx::log_info() << "a" << 5;
  ryx::log_warning() << Str("b");
  ryx::log_debug() << "c " << 1.5;
  ryx::log_error() << "d";

  const Str place = fmt::format("tests/util/log-test.cpp:{}: ", line);
  EXPECT_EQ(console.out.str(),
            "Info    | " + place + "a5\n" +
                fmt::format("Warning | tests/util/log-test.cpp:{}: b\n", line + 1) +
                fmt::format("Debug   | tests/util/log-test.cpp:{}: c 1.5\n", line + 2));
  // Errors go to the error stream alone; the exact comparison of standard output above would fail
  // if they appeared there too.
  EXPECT_EQ(console.err.str(), fmt::format("Error   | tests/util/log-test.cpp:{}: d\n", line + 3));
}

TEST(Log, writes_only_the_levels_and_outputs_that_are_on) {
  const Temp_dir dir;
  Console console;
  ryx::reopen_log_file(dir.path("log.txt"));
  ryx::log_debug() << "hidden by default";

  // Fields not named here, such as debug, take their defaults. With terminal off even an enabled
  // error must stay out of the console, yet still reach the file.
  ryx::log_switches = {.terminal = false, .info = true, .warning = false, .error = true};
  ryx::log_warning() << "off";
  ryx::log_info() << "file only";
  ryx::log_error() << "error in the file";
  ryx::stop_logging();

  EXPECT_THAT(console.out.str(), Not(HasSubstr("hidden")));
  EXPECT_THAT(console.out.str(), Not(HasSubstr("file only")));
  EXPECT_EQ(console.err.str(), "");
  const Str file = dir.read("log.txt");
  // Matching pieces in order skips the file and line that stand between prefix and message.
  EXPECT_TRUE(
      has_in_order(file, {"Info    | ", ": file only\n", "Error   | ", ": error in the file\n"}));
  EXPECT_THAT(file, Not(HasSubstr("hidden")));
  EXPECT_THAT(file, Not(HasSubstr("off")));
}

TEST(Log, file_gets_a_banner_at_every_opening_and_a_stop_line) {
  const Temp_dir dir;
  Console console;
  stop_the_clock();
  ryx::reopen_log_file(dir.path("log.txt"));
  ryx::log_info() << "first";
  // A backslash separates like a slash and opens the same file, which is appended to.
  ryx::reopen_log_file(dir.path() + "sub\\..\\log.txt");
  ryx::log_info() << "second";
  ryx::stop_logging();
  // The second stop must add nothing: another stop line would break the EndsWith check below, as
  // would the message logged after it.
  ryx::stop_logging();
  ryx::log_info() << "after the stop";

  const Str canonical = dir.path("log.txt");
  const Str opened = "Info    | util/log.cpp:";
  // Both banners have to be found in one file, which shows that the second opening neither
  // truncated it nor went elsewhere.
  EXPECT_TRUE(has_in_order(
      dir.read("log.txt"),
      {"\n::::::::: start logging at 22:13 14.11.2023 :::::::::\n", opened,
       ": log file opened at \"" + canonical + "\"\n", ": first\n",
       "\n::::::::: start logging at 22:13 14.11.2023 :::::::::\n", opened, ": second\n"}));
  EXPECT_THAT(dir.read("log.txt"), EndsWith(": second\nstop logging at 22:13 14.11.2023\n"));
  EXPECT_THAT(dir.read("log.txt"), StartsWith("\n::::::::: start logging at"));
  EXPECT_THAT(console.out.str(), HasSubstr("after the stop"));
}

TEST(Log, stop_line_is_written_when_the_process_exits) {
  const Temp_dir dir;
  stop_the_clock();
  // The block runs in a child process, so std::exit ends that child and the test goes on to read
  // the file. Nothing in the block calls stop_logging(), so the stop line has to come from the
  // exit itself.
  EXPECT_EXIT(
      {
        ryx::reopen_log_file(dir.path("log.txt"));
        ryx::log_info() << "last words";
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_THAT(dir.read("log.txt"), EndsWith(": last words\nstop logging at 22:13 14.11.2023\n"));
}

TEST(Log, file_that_cannot_be_made_is_skipped) {
  const Temp_dir dir;
  Console console;
  // An empty name is an error for the caller, unlike the path below that merely cannot be opened.
  EXPECT_EQ(error_of([] { ryx::reopen_log_file(""); }), "log file name is empty");

  dir.write("file", "");
  ryx::reopen_log_file(dir.path("log.txt"));
  // "file" is a regular file, so no log can be made beneath it. The failed opening also leaves the
  // earlier log.txt detached, as the later message must not turn up there.
  ryx::reopen_log_file(dir.path("file/log.txt"));
  ryx::log_info() << "console only";

  EXPECT_THAT(console.out.str(), HasSubstr(": console only\n"));
  EXPECT_THAT(dir.read("log.txt"), Not(HasSubstr("console only")));
  EXPECT_EQ(dir.read("file"), "");
}

TEST(Log, name_that_cannot_be_resolved_is_reported_on_stderr) {
  const Temp_dir dir;
  Console console;
  // The link points to itself, so resolving any path through it fails.
  std::filesystem::create_directory_symlink("loop", dir.path("loop"));
  const Str name = dir.path("loop/log.txt");
  ryx::reopen_log_file(name);
  ryx::log_info() << "console only";

  // The exact match shows that the report is plain text without the usual level prefix and place.
  EXPECT_EQ(console.err.str(), "[Error] log file not created at \"" + name + "\"\n");
  EXPECT_THAT(console.out.str(), Not(HasSubstr("log file opened at")));
  EXPECT_THAT(console.out.str(), HasSubstr(": console only\n"));
}

TEST(Log, lines_of_many_threads_stay_whole) {
  const Temp_dir dir;
  Console console;
  ryx::reopen_log_file(dir.path("log.txt"));
  constexpr int threads = 8, lines = 300;
  const Str padding(200, 'x');
  // Both branches of the conditional below stand on one line, so info and error share this number.
  const int call_line = __LINE__ + 6; // the log call's
  {
    std::vector<std::jthread> writers;
    for (int t = 0; t < threads; ++t)
      writers.emplace_back([&, t] {
        for (int i = 0; i < lines; ++i)
          (i % 2 ? ryx::log_info() : ryx::log_error())
              << "thread " << t << " line " << i << padding;
      });
  }
  // Leaving the block destroyed the vector and so joined its jthreads; no writer is left when
  // logging stops.
  ryx::stop_logging();

  Strs expected;
  for (int t = 0; t < threads; ++t)
    for (int i = 0; i < lines; ++i)
      expected.push_back(fmt::format("{}| tests/util/log-test.cpp:{}: thread {} line {}{}",
                                     i % 2 ? "Info    " : "Error   ", call_line, t, i, padding));
  // Threads interleave freely, so both sides are sorted and compared as collections of whole
  // lines: 8 × 300 = 2400 of them.
  std::ranges::sort(expected);
  // The console splits the lines, odd i to standard output and even i to standard error, so the
  // two are joined; the file holds both kinds.
  for (const Str& text : {console.out.str() + console.err.str(), dir.read("log.txt")}) {
    std::istringstream in(text);
    Strs written;
    for (Str line; std::getline(in, line);)
      if (line.find("thread ") != Str::npos)
        written.push_back(line);
    std::ranges::sort(written);
    // Equal sizes make wanted valid to dereference whenever got is, which the failure message
    // below relies on.
    ASSERT_EQ(written.size(), expected.size());
    const auto [got, wanted] = std::ranges::mismatch(written, expected);
    EXPECT_TRUE(got == written.end()) << *got << "\nin place of\n" << *wanted;
  }
}

TEST(Error, reads_in_location_colon_message) {
  EXPECT_STREQ(ryx::Error("M", "L:3").what(), "in L:3: M");
  // An Error built without a place takes that of its construction, so the declaration must stay on
  // the very next line.
  const int line = __LINE__ + 1;
  const ryx::Error error("failed");
  EXPECT_EQ(error.what(), fmt::format("in tests/util/log-test.cpp:{}: failed", line));
  EXPECT_EQ(error.message(), "failed");
}

} // namespace
