/*
 * Holds the complete set of console commands in one table and compares it with the registry behind
 * ryx::cmd(), name by name and help text by help text. The table is both the list of what to look
 * up and the expected answer of command_names(), so a command that is added, removed or renamed
 * has to be changed here as well.
 */
#include "game/util/cmd/cmd.hpp"

#include "support/checks.hpp"

namespace {

// One row of the table, in plain C strings so that the array can be constexpr.
struct Named_command {
  Cstr name;
  Cstr help;
};

// Every built-in command with its help text, byte for byte.
constexpr Named_command built_in[]{
    {"#", "start of one-line commentary"},
    {"abilities", "показать все способности, которые сейчас есть у игрока"},
    {"abort", "fast exit (unsafe)"},
    {"alias", "alias <name> <command> <args...> set short name for command + parameters"},
    {"clear", "alias for cls"},
    {"clear_abilities", "убирает все способности у игрока"},
    {"clear_entities", "erase all entities from game"},
    {"clear_tasks", "убирает все задачи"},
    {"cls", "clear log messages"},
    {"collided", "показывает число столкнувшихся объектов"},
    {"collider", "collider <name> set collision resolver"},
    {"config_reload", "перезагружает config.json"},
    {"copy", "copy <uid> <x/y> - создаёт компию объекта.Без парамерта <x/y> создаёт в любом месте"},
    {"deg", "deg <uid> <degree> - назначает угол поворота объекту"},
    {"direct", "direct <uid> <uid> - поворачивает один объект в сторону другого"},
    {"dmg", "dmg <uid> <val> - назначает урон объекту"},
    {"draw_entities", "<1/0> 0 - выключит отрисовку противников"},
    {"drep", " drep <n> <delay_sec> <cmd> <args...> - delayed repeating of command"},
    {"error", "throw ryx::Error with message"},
    {"exit", "exit from game"},
    {"flag", "flag <uid> <flag_name> <1/0> - настраивает конкретные флаги объекта"},
    {"flags", "flags <uid> - показывает флаги объекта"},
    {"force", "force <uid> <velue> - настраивает сопротивление объекта"},
    {"fps", "fps <limit> - set fps limit. If limit = 0, disable limit. If no args - print fps"},
    {"give", "give <ability_name> <level> - даёт игроку способность"},
    {"grids", "grids <1/0> - вкл/выкл режим отображения сеток"},
    {"help", "print this help"},
    {"hitboxes", "hitboxes <1/0> - вкл/выкл режим отображения хитбоксов"},
    {"hp", "hp <uid> <val> - назначает жизни объекту. Без парамерта показывает сколько жизней"},
    {"kill", "kill <uid> - kill entity by entity-uid.If uid not defined, kill last spawned"},
    {"level", "select level by level name (seed levels command output). example: level tutorial"},
    {"levels", "print list of all game-levels"},
    {"lives", "показать все живые объекты"},
    {"log_console", "log_console <1/0> enable/disable printing text to console"},
    {"log_screen", "log_screen <1/0> enable/disable printing text to game screen"},
    {"print", "print <message> print text to screen & console"},
    {"render", "render <1/0> - enable/disable rendering"},
    {"rep", "rep <count> <command args...> - repeats command <count> times"},
    {"restart", "restart current game-level & reload resources"},
    {"resurect", "воскрешает игрока"},
    {"scene", "scene <name> - select game scene"},
    {"scene_back", "scene_back <num> - goto previous x<num> scenes"},
    {"scene_order", "print list of current scenes"},
    {"script", "load and execute commands from .txt file. example: script build/debug.txt"},
    {"script_instant", "script_instant <file.txt> - мгновенно выполняет команды из файла"},
    {"seed", "seed <num> - set random seed"},
    {"spawn",
     "spawn <entity> <x> <y> - make entity on x/y pos.If x/y not defined, use random "
     "on-screen pos"},
    {"speed", "speed <uid> <speed> - поворачивает меняет скорость объекту"},
    {"stats",
     "stats <filename> <total_seconds> <sample_save_delay> - сохраняет статистику в "
     "файл с заданными временными задержками"},
    {"stats_end", "завершает сбор статистики в файл"},
    {"tickrate", "tickrate <limit> - sets count of updates per sec."},
    {"timed", "timed <seconds> <command args...> - execute command after <seconds>"},
    {"tp", "tp <uid> <x/y> - переносит объект на новое место"},
    {"version", "print game version"},
};

// Looking up each row finds missing commands and changed texts, and comparing the full name list
// afterwards finds commands that have no row. A new command needs a row at its sorted place: "#"
// stands before the letters, and a shorter name before a longer one that begins with it, as with
// "scene" and "scene_back".
TEST(Cmd_names, exactly_the_built_in_commands_are_registered_sorted_with_their_help_texts) {
  Cmd& cmd = ryx::cmd();
  Strs names;
  for (const auto& [name, help] : built_in) {
    names.push_back(name);
    const Cmd::Command* command = cmd.find_command(name);
    // Fatal, because the pointer is followed in the next two checks.
    ASSERT_NE(command, nullptr) << name;
    // A command must answer under its own name even if it does the work of another: "clear" calls
    // itself an alias for "cls" but is found as "clear".
    EXPECT_EQ(command->name(), name);
    // The texts are compared exactly, including odd spellings and the leading space in the help of
    // "drep", so correcting one in the command means correcting it in the table too.
    EXPECT_EQ(command->description(), help) << name;
  }
  // Compares order as well as content, so the registry has to return its names in the sequence of
  // the table.
  EXPECT_EQ(cmd.command_names(), names);
  // Checks the table itself. Together with the equality above it proves that the registry's list
  // is sorted, and it points to a row put in the wrong place.
  EXPECT_TRUE(std::ranges::is_sorted(names));
}

} // namespace
