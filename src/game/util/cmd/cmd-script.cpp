#include "game/util/cmd/cmd-script.hpp"

#include <fstream>

#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

namespace {

// Opens the script as given, else under the launch directory; `path` becomes the one tried last.
bool open_script(std::ifstream& file, Str& path) {
  file.open(path, std::ios::binary);
  if (file.is_open())
    return true;
  path = launch_dir + path;
  file.open(path, std::ios::binary);
  return file.is_open();
}

// The next line without its line end; false at the end of the file or on a read error.
bool read_line(std::ifstream& file, Str& line) {
  if (!file.is_open() || !std::getline(file, line))
    return false;
  if (line.ends_with('\r'))
    line.pop_back();
  return true;
}

Str not_found_text(cr<Str> path) {
  return "файл скрипта " + in_quotes(path) + " не найден.\nИгнор исполнения скрипта";
}

class Exec_script : public Task {
public:
  Exec_script(Cmd& cmd, cr<Str> path) : _cmd(cmd), _path(with_forward_slashes(path)) {}

  void on_start() override {
    if (open_script(_file, _path))
      _cmd.print_escaping("запуск скрипта " + in_quotes(_path), false);
    else
      _cmd.print_escaping(not_found_text(_path), false);
  }

  void update(Delta_time) override {
    if (Str line; read_line(_file, line)) {
      _cmd.exec(line);
    } else if (active) {
      active = false;
      finish();
    }
  }

  void on_end() override { finish(); }

private:
  Cmd& _cmd;
  std::ifstream _file;
  Str _path;

  void finish() {
    _cmd.print_escaping("завершение скрипта " + in_quotes(_path), false);
    _path.clear();
    _file.close();
  }
};

class Exec_script_instant : public Task {
public:
  Exec_script_instant(Cmd& cmd, cr<Str> path) : _cmd(cmd), _path(with_forward_slashes(path)) {}

  void update(Delta_time) override {
    active = false;
    std::ifstream file;
    if (!open_script(file, _path)) {
      _cmd.print_escaping(not_found_text(_path), false);
      return;
    }
    _cmd.print_escaping("запуск скрипта " + in_quotes(_path), false);
    // The entities a line makes or changes are in place for the next.
    for (Str line; read_line(file, line);) {
      _cmd.exec(line);
      if (ryx::entity_mgr)
        ryx::entity_mgr->update(ryx::target_tick_time);
    }
    file.close();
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
