/*
 * Takes a console line from text to a finished command: exec copies it, splits it, finds the
 * command by its first word and turns whatever the command throws into a report. A command may
 * call exec again, so a depth counter tells the outermost line from nested ones, and a Line_abort
 * travels outwards through them as Unwinding. Output passes through print_to_console and
 * print_to_screen, which both add to one byte count per tick.
 */
#include "game/util/cmd/cmd.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/timing.hpp"
#include "game/util/message.hpp"
#include "util/cleanup-guard.hpp"
#include "util/log.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Delta_time screen_lifetime = 3.5;

// constinit makes it null before any static initialiser runs, so none of them can find it half
// made.
constinit Unique<Cmd> the_processor; // ryx::cmd()

// What a report shows when it is not UTF-8: every byte outside ASCII as \xNN.
Str ascii_escaped(cr<Str> text) {
  // "é", the bytes C3 A9, becomes "\xC3\xA9". The cast matters where char is signed: there C3 is
  // negative and would pass as ASCII.
  Str escaped;
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x80)
      escaped += c;
    else
      escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
  return escaped;
}

} // namespace

std::vector<Cmd::Family>& Cmd::families() {
  // A local static, because families register from other units during static initialisation, in no
  // set order; the first call builds the list.
  static std::vector<Family> registered;
  return registered;
}

bool Cmd::register_family(Family family) {
  families().push_back(family);
  return true;
}

Cmd::Cmd() {
  for (const Family family : families())
    family(*this);
  // Stable, so of two commands with one name the family registered first stays in front, and
  // find_command returns that one.
  std::ranges::stable_sort(commands, {},
                           [](cr<Unique<Command>> command) { return command->name(); });
}

void Cmd::exec(cr<Str> received) {
  if (received.empty())
    return;
  const Str line = received; // a nested exec may change what the argument refers to
  const Cleanup_guard nesting([this] { ++_depth; }, [this] { --_depth; });
  bool unwinding = false;
  try {
    // Thrown inside the try, so the handler below reports it like other errors. With max_depth 32
    // the 33rd nested line fails, and the 32 around it stop silently.
    if (_depth > max_depth)
      throw Line_abort(fmt::format("команды вложены глубже {} уровней", max_depth));
    const Strs words = split_words(line);
    if (words.empty())
      throw std::invalid_argument("a line of spaces names no command");
    Command* command = find_command(words[0]);
    if (!command)
      throw ryx::Error("not finded command " + in_quotes(line));
    // Unwinding is caught first, or the last handler would report it again at each level. An
    // ordinary error ends only its own line: the command that ran the line goes on. Exceptions
    // that are no ryx::Error, such as the std::invalid_argument above, get the general text.
    command->exec(words);
  } catch (const Unwinding&) {
    unwinding = true;
  } catch (const ryx::Error& error) {
    print_escaping("error while execute command " + in_quotes(line) + ":\n" + error.what(), true);
    log_cause(error);
    unwinding = dynamic_cast<const Line_abort*>(&error) != nullptr;
  } catch (...) {
    print_escaping("undefined error while execute command " + in_quotes(line), true);
  }
  // Set after the run and on failure too: when line A runs line B, B is stored first and A
  // remains.
  last_line = line;
  if (unwinding && _depth > 1)
    throw Unwinding{};
}

void Cmd::log_cause(const std::exception& error) const {
  try {
    // Does nothing when there is no nested cause. Only one level is followed; a cause within the
    // cause is not logged.
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    print_to_console(Str("caused by: ") + cause.what(), true);
  } catch (...) {
    print_to_console("caused by an exception of unknown type", true);
  }
}

void Cmd::print_escaping(cr<Str> text, bool is_error) {
  print_to_console(text, is_error);
  try {
    print_to_screen(text);
  } catch (const ryx::Error&) {
    print_to_screen(ascii_escaped(text));
  }
}

Cmd::Command* Cmd::find_command(cr<Str> name) const {
  // A linear search, as aliases appended later are out of order.
  const auto found = std::ranges::find_if(
      commands, [&](cr<Unique<Command>> command) { return command->name() == name; });
  return found == commands.end() ? nullptr : found->get();
}

Strs Cmd::command_names() const {
  Strs names;
  for (cr<Unique<Command>> command : commands)
    names.push_back(command->name());
  return names;
}

Strs Cmd::command_matches(cr<Str> line) const {
  const Strs words = split_nonempty(line, ' '); // completion knows no quotes
  if (words.empty())
    return command_names();
  cr<Str> first = words[0];
  Strs candidates;
  for (cr<Unique<Command>> command : commands)
    if (const Str name = command->name(); name.starts_with(first))
      candidates.push_back(name + ' ');
  // "scr" names no command, so the prefix matches such as "script " are offered. Once the first
  // word is a full name, that command's own matches take precedence if it has any.
  if (Command* named = find_command(first))
    if (Strs own = named->matches(words); !own.empty())
      return own;
  return candidates;
}

std::uint64_t Cmd::tick_output_bytes() const {
  return _output_tick == ryx::tick_count ? _tick_output_bytes : 0;
}

void Cmd::count_output(std::size_t bytes) const {
  // The old count has to be read before _output_tick changes: after 100 bytes in tick 7, the first
  // 20 in tick 8 give 20, not 120. Text sent to both log and screen counts twice.
  _tick_output_bytes = tick_output_bytes() + bytes;
  _output_tick = ryx::tick_count;
}

void Cmd::print(cr<Str> text) {
  print_to_console(text, false);
  print_to_screen(text);
}

void Cmd::print_to_console(cr<Str> text, bool is_error) const {
  if (!log_console)
    return;
  count_output(text.size());
  if (is_error)
    ryx::log_error() << text;
  else
    ryx::log_info() << text;
}

void Cmd::print_to_screen(cr<Str> text) {
  if (!log_screen || !ryx::message_mgr)
    return;
  count_output(text.size());
  Message message;
  message.lifetime = screen_lifetime;
  message.text = utf8_to_32(text);
  ryx::message_mgr->move(std::move(message));
}

// `a "b c"d` gives "a" and "b cd". An empty pair of quotes gives no word, and an unclosed quote
// runs to the end of the line.
Strs Cmd::split_words(cr<Str> line) {
  Strs words;
  Str word;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      if (!word.empty())
        words.push_back(std::exchange(word, {}));
    } else {
      word += c;
    }
  }
  if (!word.empty())
    words.push_back(std::move(word));
  return words;
}

// Quotes are not put back: {"x", "a b"} from 1 gives "a b ", which splits into two words when run
// again.
Str Cmd::join_words(cr<Strs> words, std::size_t first) {
  Str line;
  for (std::size_t i = first; i < words.size(); ++i)
    line += words[i] + ' ';
  return line;
}

Cmd& ryx::cmd() {
  // The pointer is set only after the constructor returns, so a family calling this during the
  // build would start another build, without end.
  if (!the_processor)
    the_processor = std::make_unique<Cmd>();
  return *the_processor;
}

// Every Cmd& handed out before dangles afterwards, including those held by tasks.
void ryx::forget_cmd() { the_processor.reset(); }
