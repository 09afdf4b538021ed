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
    {"alias", "alias <name> <command> <args...> set short name for command + parameters"},
    {"cls", "clear log messages"},
    {"error", "throw ryx::Error with message"},
    {"exit", "exit from game"},
    {"help", "print this help"},
    {"log_console", "log_console <1/0> enable/disable printing text to console"},
    {"log_screen", "log_screen <1/0> enable/disable printing text to game screen"},
    {"print", "print <message> print text to screen & console"},
    {"script", "load and execute commands from .txt file. example: script build/debug.txt"},
    {"script_instant", "script_instant <file.txt> - мгновенно выполняет команды из файла"},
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
