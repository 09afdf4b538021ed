// A console command put together from a name, a help text and two functions, so that most
// commands need no class of their own.
#pragma once

#include <functional>

#include "game/util/cmd/cmd.hpp"

class Cmd_maker : public Cmd::Command {
public:
  using Exec = std::function<void(Cmd_maker& self, Cmd& cmd, cr<Strs> args)>;
  using Matches = std::function<Strs(Cmd_maker& self, Cmd& cmd, cr<Strs> words)>;

  // Either function may be empty: an empty exec does nothing, an empty matches offers nothing.
  // The processor may still be under construction; it is only used once the command runs.
  Cmd_maker(Cmd& cmd, cr<Str> name, cr<Str> description, Exec exec, Matches matches = {});

  Str name() const override { return _name; }
  Str description() const override { return _description; }
  void exec(cr<Strs> args) override;
  Strs matches(cr<Strs> words) override;

private:
  Cmd& _cmd;
  Str _name;
  Str _description;
  Exec _exec;
  Matches _matches;
};

using Cmd_exec_fn = void (*)(Cmd_maker& self, Cmd& cmd, cr<Strs> args);

// A null function gives a command that does nothing.
Unique<Cmd_maker> make_cmd(Cmd& cmd, Cstr name, Cstr description, Cmd_exec_fn exec,
                           Cmd_maker::Matches matches = {});

// How a confirmation names a switch's state: "включён" or "выключен".
Str on_off(bool on);

// Completion of a command's one argument: "<word 0> <candidate>" for every candidate that begins
// with word 1, every candidate while there is no word 1, nothing once a further word is typed.
Strs complete_argument(cr<Strs> words, cr<Strs> candidates);
// The same, but words after word 1 play no part: "give d 3" still offers "give dummy".
Strs complete_first_argument(cr<Strs> words, cr<Strs> candidates);
