/*
 * Wraps plain functions as console commands and completes their first argument. exec and matches
 * pass the command itself and its Cmd to the stored functions, which therefore need no state of
 * their own; complete_argument only limits the word count and leaves the matching to
 * complete_first_argument.
 */
#include "game/util/cmd/cmd-maker.hpp"

Cmd_maker::Cmd_maker(Cmd& cmd, cr<Str> name, cr<Str> description, Exec exec, Matches matches)
    : _cmd(cmd),
      _name(name),
      _description(description),
      _exec(std::move(exec)),
      _matches(std::move(matches)) {}

void Cmd_maker::exec(cr<Strs> args) {
  if (_exec)
    _exec(*this, _cmd, args);
}

Strs Cmd_maker::matches(cr<Strs> words) { return _matches ? _matches(*this, _cmd, words) : Strs{}; }

Unique<Cmd_maker> make_cmd(Cmd& cmd, Cstr name, Cstr description, Cmd_exec_fn exec,
                           Cmd_maker::Matches matches) {
  return std::make_unique<Cmd_maker>(
      cmd, name, description, exec ? Cmd_maker::Exec(exec) : Cmd_maker::Exec(), std::move(matches));
}

Str on_off(bool on) { return on ? "включён" : "выключен"; }

Strs complete_argument(cr<Strs> words, cr<Strs> candidates) {
  return words.size() > 2 ? Strs() : complete_first_argument(words, candidates);
}

Strs complete_first_argument(cr<Strs> words, cr<Strs> candidates) {
  // words[0] is read for every line built below, so an empty list has to leave here.
  if (words.empty())
    return {};
  const Str prefix = words.size() >= 2 ? words[1] : Str();
  Strs lines;
  for (cr<Str> candidate : candidates)
    if (candidate.starts_with(prefix))
      lines.push_back(words[0] + ' ' + candidate);
  return lines;
}
