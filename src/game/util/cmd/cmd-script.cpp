/*
 * Runs a text file of console lines through Cmd::exec, as a task of the task list. The two
 * commands check only that an argument is there and add a task; the file is opened by the task,
 * not by the command. Both tasks call begin_script, which reads the whole file, replaces the path
 * by the location read and prints a ryx::Error instead of passing it on. A Script_in_use made from
 * that path then lives while the lines are run.
 */
#include "game/util/cmd/cmd-script.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/own-files.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

namespace {

Str not_found_text(cr<Str> path) {
  return "файл скрипта " + in_quotes(path) + " не найден.\nИгнор исполнения скрипта";
}

// The lines without their line ends.
Strs script_lines(cr<Bytes> bytes, cr<Str> path) {
  // "a\r\n\nb" gives "a", "" and "b". The empty line is kept, so the line number in the error
  // below counts as a text editor does; Cmd::exec ignores it. A line end that closes the file adds
  // no further line.
  Strs lines;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r'))
      line.remove_suffix(1);
    if (line.size() > max_script_line)
      throw ryx::Error(fmt::format("script {}: line {} is longer than {} bytes", in_quotes(path),
                                   lines.size() + 1, max_script_line));
    lines.emplace_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The script's lines from the first of its locations that holds a file; nothing when none does.
// `path` becomes the location read, or the last one tried. Anything but a regular file, and a
// file or a line longer than a hand-written script has, throws ryx::Error naming the path.
std::optional<Strs> read_script(Str& path) {
  for (cr<Str> location : script_locations(path)) {
    path = location;
    std::error_code error;
    const auto status = std::filesystem::status(location, error);
    // A missing file can set the error code too, so this test comes first; the other way round, a
    // script absent from the first location would fail before the second was tried.
    if (status.type() == std::filesystem::file_type::not_found)
      continue;
    if (error || !std::filesystem::is_regular_file(status))
      throw ryx::Error("script " + in_quotes(location) + " is not a regular file");
    File_reader file(location);
    // Tested before read_all, so that an oversized file is not loaded.
    if (file.size() > max_script_bytes)
      throw ryx::Error(
          fmt::format("script {} is larger than {} bytes", in_quotes(location), max_script_bytes));
    return script_lines(file.read_all(), location);
  }
  return std::nullopt;
}

// Reads the script and says so: that it starts, or why it does not.
std::optional<Strs> begin_script(Cmd& cmd, Str& path) {
  try {
    if (auto lines = read_script(path)) {
      cmd.print_escaping("запуск скрипта " + in_quotes(path), false);
      return lines;
    }
    cmd.print_escaping(not_found_text(path), false);
  } catch (const ryx::Error& error) {
    cmd.print_escaping(error.message(), true);
  }
  return std::nullopt;
}

class Exec_script : public Task {
public:
  Exec_script(Cmd& cmd, cr<Str> path) : _cmd(cmd), _path(with_forward_slashes(path)) {}

  void on_start() override {
    _next = 0;
    _lines.clear();
    if (auto lines = begin_script(_cmd, _path)) {
      _lines = *std::move(lines);
      // Has to follow begin_script, which puts the location it read into _path.
      _in_use.emplace(_path);
    }
  }

  void update(Delta_time) override {
    // One line an update: a script of 3 lines runs them in updates 1 to 3 and finishes in the 4th.
    // With no lines the first update finishes. Clearing `active` keeps a later update from
    // finishing again.
    if (_next < _lines.size()) {
      _cmd.exec(_lines[_next++]);
    } else if (active) {
      active = false;
      finish();
    }
  }

  void on_end() override { finish(); }

private:
  Cmd& _cmd;
  Str _path;
  Strs _lines;
  std::size_t _next = 0;
  std::optional<Script_in_use> _in_use;

  void finish() {
    _cmd.print_escaping("завершение скрипта " + in_quotes(_path), false);
    _path.clear();
    _lines.clear();
    _in_use.reset();
  }
};

class Exec_script_instant : public Task {
public:
  Exec_script_instant(Cmd& cmd, cr<Str> path) : _cmd(cmd), _path(with_forward_slashes(path)) {}

  void update(Delta_time) override {
    // Cleared before anything else, so the task is done after this one update even when the script
    // cannot be read.
    active = false;
    const auto lines = begin_script(_cmd, _path);
    if (!lines)
      return;
    const Script_in_use in_use(_path);
    // The entities a line makes or changes are in place for the next.
    for (cr<Str> line : *lines) {
      _cmd.exec(line);
      // The global is tested after each line, since a line may create or drop the manager. Ten
      // lines advance the entities by ten ticks of target_tick_time within this one update.
      if (ryx::entity_mgr)
        ryx::entity_mgr->update(ryx::target_tick_time);
    }
    _cmd.print_escaping("завершение скрипта " + in_quotes(_path), false);
    _path.clear();
  }

  void on_end() override { _path.clear(); }

private:
  Cmd& _cmd;
  Str _path;
};

class Cmd_script : public Cmd::Command {
public:
  explicit Cmd_script(Cmd& cmd) : _cmd(cmd) {}
  Str name() const override { return "script"; }
  Str description() const override {
    return "load and execute commands from .txt file. example: script build/debug.txt";
  }
  void exec(cr<Strs> args) override {
    // args[0] is the command's own name. A path with spaces has to be typed in double quotes, or
    // only its first word arrives as args[1]; further words are ignored.
    if (args.size() < 2)
      throw ryx::Error("need more parameters in script command");
    add_script_task(_cmd, args[1]);
  }

private:
  Cmd& _cmd;
};

class Cmd_script_instant : public Cmd::Command {
public:
  explicit Cmd_script_instant(Cmd& cmd) : _cmd(cmd) {}
  Str name() const override { return "script_instant"; }
  Str description() const override {
    return "script_instant <file.txt> - мгновенно выполняет команды из файла";
  }
  void exec(cr<Strs> args) override {
    if (args.size() < 2)
      throw ryx::Error("need more parameters in script_instant command");
    ryx::task_mgr.add(std::make_shared<Exec_script_instant>(_cmd, args[1]));
  }

private:
  Cmd& _cmd;
};

void add_script_commands(Cmd& cmd) {
  cmd.commands.push_back(std::make_unique<Cmd_script>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_script_instant>(cmd));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_script_commands);

} // namespace

void add_script_task(Cmd& cmd, cr<Str> path) {
  ryx::task_mgr.add(std::make_shared<Exec_script>(cmd, path));
}

Strs script_locations(cr<Str> path) {
  // The parts are joined as plain text, so a launch_dir that is not empty has to end in a
  // separator.
  const Str given = with_forward_slashes(path);
  return {given, launch_dir + given};
}
