// The console's command processor: it splits a line into words, runs the command that the first
// word names, reports every failure, prints command output and completes partly typed lines.
// Commands come in families that register themselves; the processor knows none of them.
#pragma once

#include "util/error.hpp"

class Cmd : Non_copyable {
public:
  // How many lines may run inside one another, counting the outermost.
  static constexpr int max_depth = 32;

  // A failure that ends the line around it too: it is reported once, where it is thrown, and
  // every enclosing line stops without a report of its own.
  class Line_abort : public ryx::Error {
  public:
    using ryx::Error::Error;
  };

  class Command {
  public:
    virtual ~Command() = default;
    virtual Str name() const = 0;
    virtual Str description() const = 0; // the help text
    // args[0] is the name as typed. Failures are thrown; the processor reports them.
    virtual void exec(cr<Strs> args) = 0;
    // Whole replacement lines for the words typed so far, split without quoting.
    // Empty lets the processor offer command names.
    virtual Strs matches(cr<Strs> /*words*/) { return {}; }
  };

  // Appends one family of commands to a processor being built.
  using Family = void (*)(Cmd& cmd);

  // Makes every processor built afterwards hold the family. Returns true, so that a family's
  // unit can register itself during static initialisation:
  //   const bool registered = Cmd::register_family(add_level_commands);
  static bool register_family(Family family);
  // Those registered so far, in order.
  static std::vector<Family>& families();

  std::vector<Unique<Command>> commands; // sorted by name but for aliases appended later
  Str last_line;                         // the last non-empty line executed
  bool log_screen = true;                // output goes to the screen messages
  bool log_console = true;               // output goes to the log

  // Runs every registered family, then sorts the commands by name.
  Cmd();

  // Runs one line. Nothing escapes the outermost line: failures are reported on the log and the
  // screen. A line nested deeper than max_depth fails as a Line_abort.
  void exec(cr<Str> line);

  // The first command of exactly that name, case-sensitive; null when there is none.
  Command* find_command(cr<Str> name) const;
  Strs command_names() const;
  Strs command_matches(cr<Str> line) const;

  // The bytes printed to the log and the screen in the current tick (ryx::tick_count).
  std::uint64_t tick_output_bytes() const;

  // To the log, then to the screen, each when its switch is on.
  void print(cr<Str> text);
  void print_to_console(cr<Str> text, bool is_error) const;
  // Throws ryx::Error when the text is not UTF-8.
  void print_to_screen(cr<Str> text);
  // Like print, at the error level when asked, and never throws: text that is not UTF-8 is
  // shown with every byte outside ASCII as \xNN.
  void print_escaping(cr<Str> text, bool is_error);

  // Words at spaces outside double quotes; the quotes themselves are dropped.
  static Strs split_words(cr<Str> line);
  // The words from `first` on, each followed by one space: {"a", "b"} gives "a b ".
  static Str join_words(cr<Strs> words, std::size_t first);

private:
  struct Unwinding {}; // carries a Line_abort out to the outermost line
  int _depth = 0;      // lines running inside one another now
  mutable std::uint32_t _output_tick = 0;
  mutable std::uint64_t _tick_output_bytes = 0; // printed in _output_tick

  void count_output(std::size_t bytes) const;
  // An error thrown with a nested cause (std::throw_with_nested) has the cause logged beneath its
  // report, at the error level.
  void log_cause(const std::exception& error) const;
};

namespace ryx {
// The one processor, built at its first use. Families get their processor as an argument and
// must not call this while it is being built.
Cmd& cmd();
// The next cmd() builds a new processor; for tests that share a process.
void forget_cmd();
} // namespace ryx
