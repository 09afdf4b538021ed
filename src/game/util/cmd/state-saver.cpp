/*
 * Samples engine figures into a text file at intervals of real time. The constructor checks the
 * parameters and builds one table of titles and value functions; on_start writes the titles and
 * update the values, so header and rows share their order. Time comes from `now`, not from the
 * update's dt, which is ignored. The stats command keeps the recorder in ryx::state_saver as well
 * as in the task list, so that stats_end or another stats can kill it.
 */
#include "game/util/cmd/state-saver.hpp"

#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/util/cmd/cmd-entity.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/own-files.hpp"
#include "util/file/path.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

Seconds seconds_between(Task_state_saver::Clock::time_point from,
                        Task_state_saver::Clock::time_point to) {
  // A duration<double> counts in seconds and keeps the fraction: 1500 ms gives 1.5.
  return std::chrono::duration<double>(to - from).count();
}

Str milliseconds(Seconds time) { return to_str_fixed(1000 * time, 5); }

Str write_error(cr<Str> file_name) {
  return "не удалось записать статистику в файл " + in_quotes(file_name);
}

// Written after every value and title.
constexpr char separator = '|';

} // namespace

Task_state_saver::Task_state_saver(cr<Str> file_name, Seconds total, Seconds save_delay, Cmd& cmd)
    : _file_name(with_forward_slashes(file_name)),
      _cmd(cmd),
      _total(total),
      _save_delay(save_delay) {
  if (file_name.empty())
    throw ryx::Error("пустое имя файла");
  // Written as a negated test so that NaN is refused too; `total <= 0` would let it through, and
  // the comparison that ends the recording would never hold.
  if (!(total > 0))
    throw ryx::Error("неправильный параметр таймаута");
  if (!(save_delay > 0))
    throw ryx::Error("неправильный параметр задержки между сохранениями");
  // The functions capture nothing and read the globals when called, so each row shows the values
  // of its own moment.
  _columns = {
      {"'Software draw time Ms.'", [] { return milliseconds(graphic::soft_draw_time); }},
      {"'Hardware draw time Ms.'", [] { return milliseconds(graphic::hard_draw_time); }},
      {"'tick time Ms.'", [] { return milliseconds(ryx::tick_time); }},
      {"'Real Dt. Ms.'", [] { return milliseconds(ryx::real_dt); }},
      {"'FPS'", [] { return to_str_fixed(graphic::cur_fps, 2); }},
      {"'tickrate'", [] { return to_str_fixed(ryx::cur_ups, 2); }},
      // 0 while there is no entity manager.
      {"'Lives'",
       [] {
         return std::to_string(
             ryx::entity_mgr ? count_entities_with(*ryx::entity_mgr, Entity_flag::live) : 0);
       }},
      {"'Entities capacity'",
       [] { return std::to_string(ryx::entity_mgr ? ryx::entity_mgr->entities().capacity() : 0); }},
  };
}

void Task_state_saver::on_start() {
  active = false; // until the header is written
  // Has to come before the opening, which already empties the file.
  check_writable(_file_name);
  _file.open(_file_name, std::ios::out | std::ios::trunc);
  if (!_file.is_open())
    throw ryx::Error("не удалось открыть файл " + in_quotes(_file_name));
  for (cr<Column> column : _columns)
    _file << column.title << separator;
  // The flush pushes the text out of the stream's buffer, so that a failed write shows in the test
  // below rather than at some later row.
  _file << '\n' << std::flush;
  if (!_file) {
    _file.close();
    throw ryx::Error(write_error(_file_name));
  }
  active = true;
  // Both times start here, after the header, so the first row comes one delay later and not at
  // once.
  _start = _last_save = now();
}

void Task_state_saver::on_end() { finish(); }

void Task_state_saver::update(Delta_time) {
  const Clock::time_point time = now();
  // Tested before the delay, so the update that reaches the total writes no row. With a total of
  // 10 and a delay of 3, rows come at about 3, 6 and 9, and the recording ends at 10.
  if (_total <= seconds_between(_start, time)) {
    if (active) {
      active = false;
      finish();
    }
    return;
  }
  if (_save_delay > seconds_between(_last_save, time))
    return;
  for (cr<Column> column : _columns)
    _file << column.value() << separator;
  _file << '\n' << std::flush;
  // This way out skips finish, so the error is printed without the message that the recording is
  // complete.
  if (!_file) {
    active = false;
    _file.close();
    _cmd.print_escaping(write_error(_file_name), true);
    return;
  }
  // Measured from the end of this write, so missed rows are not made up: a stall of three delays
  // gives one row.
  _last_save = now();
}

void Task_state_saver::finish() {
  _file.close();
  _cmd.print("сбор статистики завершён");
}

namespace {

void stats_end(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  if (!ryx::state_saver) {
    cmd.print("не удалось завершить запись статистики, так как она и не начиналась");
    return;
  }
  // The kill needs the pointer, so the reset comes after it.
  ryx::state_saver->kill();
  ryx::state_saver.reset();
  cmd.print("сбор статистики принудительно завершён");
}

void stats(Cmd_maker& self, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 4)
    throw ryx::Error("в команде stat задано мало параметров");
  // Both numbers are converted before an earlier recorder is ended, so a conversion that throws
  // leaves that one running. The range checks come later, in the constructor.
  const Seconds total = str_to_real(args[2]);
  const Seconds save_delay = str_to_real(args[3]);
  if (ryx::state_saver)
    stats_end(self, cmd, args);
  auto saver = std::make_shared<Task_state_saver>(args[1], total, save_delay, cmd);
  ryx::task_mgr.add(Shared<Task>(saver));
  ryx::state_saver = saver;
  cmd.print("Начат сбор статистики...");
  // The name is the player's text and may not be UTF-8, on which plain print would throw with the
  // recorder already added. It is shown as stored: out\a.txt appears as out/a.txt.
  cmd.print_escaping("Статистика сохранится в файл " + in_quotes(saver->file_name()), false);
  cmd.print("Завершение через " + real_to_str(total) + " сек.");
}

void add_stats_commands(Cmd& cmd) {
  cmd.commands.push_back(make_cmd(cmd, "stats",
                                  "stats <filename> <total_seconds> <sample_save_delay> - "
                                  "сохраняет статистику в файл с заданными временными задержками",
                                  stats));
  cmd.commands.push_back(make_cmd(cmd, "stats_end", "завершает сбор статистики в файл", stats_end));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_stats_commands);

} // namespace
