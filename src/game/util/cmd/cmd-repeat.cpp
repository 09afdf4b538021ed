#include "game/util/cmd/cmd-repeat.hpp"

#include <fmt/core.h>
#include <algorithm>

#include "engine/task/task-mgr.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "util/cleanup-guard.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

constexpr int max_repeats = 4'000'000;

// Output in one tick past which a rep stops: 4M runs of "version" once wrote 316 MB of log in one
// tick, of "help" they would write 16 GB.
constexpr std::uint64_t max_tick_output = 4 << 20;

// The product of the counts of the reps running inside one another now.
std::int64_t nested_repeats = 1;

// A count of runs inside `outer` runs of the reps around it. More than 4M in all fails and stops
// those reps too.
int repeat_count(cr<Str> word, std::int64_t outer) {
  const int count = str_to_int(word);
  if (count < 1)
    throw ryx::Error("число повторений не должно быть меньше 1");
  if (outer * count > max_repeats)
    throw Cmd::Line_abort("число повторений не должно быть больше 4M");
  return count;
}

void timed(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 3)
    throw ryx::Error("в команде timed недостаточно аргументов");
  const Seconds delay = str_to_real(args[1]);
  Str line;
  for (std::size_t i = 2; i < args.size(); ++i)
    line += in_quotes(args[i]) + ' ';
  ryx::task_mgr.add(std::make_shared<Timed_cmd>(cmd, line, delay));
  cmd.print("команда " + in_quotes(line) + " поставлена на таймер");
}

// A rep inside a rep multiplies, so the cap holds for the product; the output cap holds for
// everything printed in the tick.
void rep(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("в команде repeat не задано число повторений");
  if (args.size() < 3)
    throw ryx::Error("в команде repeat не задана команда для повторения");
  const int count = repeat_count(args[1], nested_repeats);
  const Str line = Cmd::join_words(args, 2);
  const std::int64_t outer = nested_repeats;
  const Cleanup_guard nesting([&] { nested_repeats = outer * count; },
                              [outer] { nested_repeats = outer; });
  for (int i = 0; i < count; ++i) {
    cmd.exec(line);
    if (cmd.tick_output_bytes() > max_tick_output)
      throw Cmd::Line_abort(
          fmt::format("rep stopped at run {}: more than 4 MiB of output in one tick", i + 1));
  }
}

void drep(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("не задано число повторений");
  if (args.size() < 3)
    throw ryx::Error("не задана задержка");
  if (args.size() < 4)
    throw ryx::Error("не задана команда для повторения");
  const int runs = repeat_count(args[1], 1);
  const Seconds delay = str_to_real(args[2]);
  if (delay < 0)
    throw ryx::Error("задержка должна быть положительной");
  const Str line = Cmd::join_words(args, 3);
  ryx::task_mgr.add(std::make_shared<Task_drep>(cmd, runs, delay, line));
  cmd.print(fmt::format("команда {} поставлена на повторение {} раз каждые {} секунд",
                        in_quotes(line), runs, to_str_fixed(delay, 3)));
}

void add_repeat_commands(Cmd& cmd) {
  cmd.commands.push_back(make_cmd(
      cmd, "timed", "timed <seconds> <command args...> - execute command after <seconds>", timed));
  cmd.commands.push_back(
      make_cmd(cmd, "rep", "rep <count> <command args...> - repeats command <count> times", rep));
  cmd.commands.push_back(make_cmd(
      cmd, "drep", " drep <n> <delay_sec> <cmd> <args...> - delayed repeating of command", drep));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_repeat_commands);

} // namespace

Timed_cmd::Timed_cmd(Cmd& cmd, cr<Str> line, Seconds delay)
    : _cmd(cmd), _line(line), _remaining(delay) {
  if (delay < 0)
    throw ryx::Error("задержка < 0");
  if (line.empty())
    throw ryx::Error("команда пуста");
}

void Timed_cmd::update(Delta_time dt) {
  if (_remaining <= 0 && active) {
    active = false;
    _cmd.exec(_line);
  }
  _remaining -= dt;
}

void Timed_cmd::on_end() { _cmd.exec(_line); }

Task_drep::Task_drep(Cmd& cmd, int runs, Seconds delay, cr<Str> line)
    : _cmd(cmd), _runs_left(runs), _timer(Timer::of_period(delay)), _line(line) {}

void Task_drep::update(Delta_time dt) {
  const int runs = std::min(static_cast<int>(_timer.update(dt)), _runs_left);
  for (int i = 0; i < runs; ++i) {
    --_runs_left;
    _cmd.exec(_line);
  }
  if (_runs_left <= 0)
    active = false;
}
