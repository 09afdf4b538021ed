#include "game/util/cmd/cmd.hpp"

#include "support/checks.hpp"

namespace {

struct Named_command {
  Cstr name;
  Cstr help;
};

// Every built-in command with its help text, byte for byte.
constexpr Named_command built_in[]{
    {"#", "start of one-line commentary"},
    {"abort", "fast exit (unsafe)"},
    {"alias", "alias <name> <command> <args...> set short name for command + parameters"},
    {"clear", "alias for cls"},
    {"clear_tasks", "убирает все задачи"},
    {"cls", "clear log messages"},
    {"config_reload", "перезагружает config.json"},
    {"drep", " drep <n> <delay_sec> <cmd> <args...> - delayed repeating of command"},
    {"error", "throw ryx::Error with message"},
    {"exit", "exit from game"},
    {"fps", "fps <limit> - set fps limit. If limit = 0, disable limit. If no args - print fps"},
    {"grids", "grids <1/0> - вкл/выкл режим отображения сеток"},
    {"help", "print this help"},
    {"hitboxes", "hitboxes <1/0> - вкл/выкл режим отображения хитбоксов"},
    {"log_console", "log_console <1/0> enable/disable printing text to console"},
    {"log_screen", "log_screen <1/0> enable/disable printing text to game screen"},
    {"print", "print <message> print text to screen & console"},
    {"render", "render <1/0> - enable/disable rendering"},
    {"rep", "rep <count> <command args...> - repeats command <count> times"},
    {"script", "load and execute commands from .txt file. example: script build/debug.txt"},
    {"script_instant", "script_instant <file.txt> - мгновенно выполняет команды из файла"},
    {"seed", "seed <num> - set random seed"},
    {"stats", "stats <filename> <total_seconds> <sample_save_delay> - сохраняет статистику в "
              "файл с заданными временными задержками"},
    {"stats_end", "завершает сбор статистики в файл"},
    {"tickrate", "tickrate <limit> - sets count of updates per sec."},
    {"timed", "timed <seconds> <command args...> - execute command after <seconds>"},
    {"version", "print game version"},
};

TEST(Cmd_names, every_built_in_command_is_registered_with_its_help_text) {
  Cmd& cmd = ryx::cmd();
  for (const auto& [name, help] : built_in) {
    const Cmd::Command* command = cmd.find_command(name);
    ASSERT_NE(command, nullptr) << name;
    EXPECT_EQ(command->name(), name);
    EXPECT_EQ(command->description(), help) << name;
  }
  EXPECT_TRUE(std::ranges::is_sorted(cmd.command_names()));
}

} // namespace
