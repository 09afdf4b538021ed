// The processor's own commands: exit, error, print, alias, the two output switches, help, cls,
// the comment and version.
#include <fmt/core.h>

#include "engine/version.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/message.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

class Cmd_exit : public Cmd::Command {
public:
  Str name() const override { return "exit"; }
  Str description() const override { return "exit from game"; }
  void exec(cr<Strs>) override {
    // An unset hook becomes an error with a message here instead of a call through nothing.
    if (!ryx::soft_exit)
      throw ryx::Error("ryx::soft_exit не инициализирован");
    ryx::soft_exit();
  }
};

class Cmd_error : public Cmd::Command {
public:
  Str name() const override { return "error"; }
  Str description() const override { return "throw ryx::Error with message"; }
  // Word 0 is the command itself, so the message starts at word 1: "error no file" throws "no
  // file".
  void exec(cr<Strs> args) override { throw ryx::Error(Cmd::join_words(args, 1), Str()); }
};

class Cmd_print : public Cmd::Command {
public:
  explicit Cmd_print(Cmd& cmd) : _cmd(cmd) {}
  Str name() const override { return "print"; }
  Str description() const override { return "print <message> print text to screen & console"; }
  void exec(cr<Strs> args) override {
    // args holds the command name too, so fewer than two words means nothing to print.
    if (args.size() < 2)
      throw ryx::Error("need more parameters for print command");
    _cmd.print(Cmd::join_words(args, 1));
  }

private:
  // Not owned: the processor holds this command in its own list, so it must stay where it was when
  // the command was made.
  Cmd& _cmd;
};

// A name for a stored line, made by the alias command.
class Alias_helper : public Cmd::Command {
public:
  Alias_helper(Cmd& cmd, cr<Str> name, cr<Str> line) : _cmd(cmd), _name(name), _line(line) {}
  Str name() const override { return _name; }
  Str description() const override { return "alias for " + in_quotes(_line); }
  // The stored line goes back through the processor at each call, so it may name a command added
  // after the alias. Words typed after the alias's name are not passed on.
  void exec(cr<Strs>) override { _cmd.exec(_line); }

private:
  Cmd& _cmd;
  Str _name;
  Str _line;
};

class Cmd_alias : public Cmd::Command {
public:
  explicit Cmd_alias(Cmd& cmd) : _cmd(cmd) {}
  Str name() const override { return "alias"; }
  Str description() const override {
    return "alias <name> <command> <args...> set short name for command + parameters";
  }

  // Appended after every command, so a name already taken stays with its first owner.
  void exec(cr<Strs> args) override {
    // The least that works is three words, as in "alias q exit", which stores the line "exit"
    // under the name "q".
    if (args.size() < 3)
      throw ryx::Error("need more parameters for alias command");
    // The list holds owning pointers, so growing it does not move the command that is running now.
    _cmd.commands.push_back(
        std::make_unique<Alias_helper>(_cmd, args[1], Cmd::join_words(args, 2)));
  }

  // "alias x" offers every command for x, "alias x he" those that begin with "he".
  Strs matches(cr<Strs> words) override {
    if (words.size() < 2)
      return {};
    // With no third word the prefix is empty, and every name starts with that.
    const Str prefix = words.size() > 2 ? words[2] : Str();
    // Each candidate repeats the first two words, so it stands for the whole line and not just its
    // last word.
    Strs candidates;
    for (cr<Str> name : _cmd.command_names())
      if (name.starts_with(prefix))
        candidates.push_back(words[0] + ' ' + words[1] + ' ' + name);
    return candidates;
  }

private:
  Cmd& _cmd;
};

// Sets a switch of the processor from a number: anything but 0 is on.
class Output_switch : public Cmd::Command {
public:
  // The flag is a pointer to a member of Cmd, so one exec serves both switches and the derived
  // classes just bind theirs.
  Output_switch(Cmd& cmd, bool Cmd::*flag) : _cmd(cmd), _flag(flag) {}
  void exec(cr<Strs> args) override {
    if (args.size() < 2)
      throw ryx::Error("need more parameters for " + name() + " command");
    _cmd.*_flag = str_to_int(args[1]) != 0;
  }

private:
  Cmd& _cmd;
  bool Cmd::*_flag;
};

class Cmd_log_cnosole : public Output_switch {
public:
  explicit Cmd_log_cnosole(Cmd& cmd) : Output_switch(cmd, &Cmd::log_console) {}
  Str name() const override { return "log_console"; }
  Str description() const override {
    return "log_console <1/0> enable/disable printing text to console";
  }
};

class Cmd_log_screen : public Output_switch {
public:
  explicit Cmd_log_screen(Cmd& cmd) : Output_switch(cmd, &Cmd::log_screen) {}
  Str name() const override { return "log_screen"; }
  Str description() const override {
    return "log_screen <1/0> enable/disable printing text to game screen";
  }
};

class Cmd_help : public Cmd::Command {
public:
  explicit Cmd_help(Cmd& cmd) : _cmd(cmd) {}
  Str name() const override { return "help"; }
  Str description() const override { return "print this help"; }
  void exec(cr<Strs>) override {
    // Gathered into one text and printed by a single call, one entry for each command in the order
    // of the list, aliases included.
    Str text = "Commands info:\n";
    for (cr<Unique<Cmd::Command>> command : _cmd.commands)
      text += "* " + command->name() + " - " + command->description() + '\n';
    _cmd.print(text);
  }

private:
  Cmd& _cmd;
};

class Cmd_cls : public Cmd::Command {
public:
  Str name() const override { return "cls"; }
  Str description() const override { return "clear log messages"; }
  void exec(cr<Strs>) override {
    // A null manager is reported as an error, not treated as an empty message list.
    if (!ryx::message_mgr)
      throw ryx::Error("ryx::message_mgr не инициализирован");
    ryx::message_mgr->clear();
  }
};

// "# any text" is a comment line in a script.
class Cmd_comment : public Cmd::Command {
public:
  Str name() const override { return "#"; }
  Str description() const override { return "start of one-line commentary"; }
  // The words after the # arrive as arguments and are left unread.
  void exec(cr<Strs>) override {}
};

// A plain function in the form make_cmd wraps, so a command without state needs no class of its
// own.
void print_version(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  cr<ryx::Build_info> build = ryx::build_info;
  cmd.print(fmt::format("game version: {} {} {}", build.version, build.date, build.time));
}

void add_common_commands(Cmd& cmd) {
  cmd.commands.push_back(std::make_unique<Cmd_exit>());
  cmd.commands.push_back(std::make_unique<Cmd_error>());
  cmd.commands.push_back(std::make_unique<Cmd_print>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_alias>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_log_cnosole>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_log_screen>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_help>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_cls>());
  cmd.commands.push_back(std::make_unique<Cmd_comment>());
  cmd.commands.push_back(make_cmd(cmd, "version", "print game version", print_version));
}

// The flag exists for its initialiser, which hands over the function during static initialisation;
// the commands themselves are made when that function is called with a processor.
[[maybe_unused]] const bool registered = Cmd::register_family(add_common_commands);

} // namespace
