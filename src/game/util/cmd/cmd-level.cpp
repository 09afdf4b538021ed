/*
 * Keeps level makers under lower-case names and puts console commands over them that list the
 * names, start a level, or reload resources and start the current level again. A typed name or the
 * current level's name is lower-cased and looked up in the table, and the maker found goes to the
 * level manager's set_level. Starting a level first passes through console_level_mgr, which throws
 * unless both managers exist.
 */
#include "game/util/cmd/cmd-level.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/resources.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-empty.hpp"
#include "game/level/space/level-space.hpp"
#include "game/level/tutorial/level-tutorial.hpp"
#include "game/util/cmd/cmd-entity.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "util/text.hpp"

namespace {

// No level is built here: each call of the stored lambda makes a new T, so a level begins with
// fresh state.
template <class T>
std::pair<Str, Level_maker> level_entry(cr<Str> name) {
  return {str_tolower(name), [] { return std::make_shared<T>(); }};
}

} // namespace

const Game_levels g_game_levels{
    level_entry<Level_empty>("Empty"),
    level_entry<Level_tutorial>("Tutorial"),
    level_entry<Level_space>("Space"),
};

Level_mgr& console_level_mgr() {
  // Called only for the error it throws; the reference it returns is not needed.
  console_entity_mgr();
  if (!ryx::level_mgr)
    throw ryx::Error("ryx::level_mgr не инициализирован");
  return *ryx::level_mgr;
}

namespace {

// An unknown key fails as the map's lookup does.
cr<Level_maker> level_maker(cr<Str> key) {
  // at throws std::out_of_range for an unknown key and adds nothing to the table. The reference
  // stays valid because the map is constant.
  cr<Level_maker> maker = g_game_levels.at(key);
  if (!maker)
    throw ryx::Error("level_maker is null");
  return maker;
}

class Cmd_levels : public Cmd::Command {
public:
  explicit Cmd_levels(Cmd& cmd) : _cmd(cmd) {}

  Str name() const override { return "levels"; }
  Str description() const override { return "print list of all game-levels"; }

  // Needs neither manager, so the list can be printed before any game scene exists. The map is
  // unordered, so the names come in no fixed order.
  void exec(cr<Strs>) override {
    Str text = "Avaliable game levels:\n";
    for (const auto& entry : g_game_levels)
      text += "- " + entry.first + '\n';
    _cmd.print(text);
  }

private:
  Cmd& _cmd;
};

// Starts the level at once, whatever order the game scene follows.
class Cmd_level : public Cmd::Command {
public:
  explicit Cmd_level(Cmd& cmd) : _cmd(cmd) {}

  Str name() const override { return "level"; }
  Str description() const override {
    return "select level by level name (seed levels command output). example: level tutorial";
  }

  void exec(cr<Strs> args) override {
    if (args.size() < 2)
      throw ryx::Error("need more arguments in level command");
    Level_mgr& levels = console_level_mgr();
    const Str key = str_tolower(args[1]);
    levels.set_level(level_maker(key));
    _cmd.print("Level " + in_quotes(key) + " selected");
  }

  // The keys are lower-case and the prefix is compared as it stands: "tu" offers "level tutorial",
  // "Tu" offers nothing.
  Strs matches(cr<Strs> words) override {
    Strs keys;
    for (const auto& entry : g_game_levels)
      keys.push_back(entry.first);
    return complete_argument(words, keys);
  }

private:
  Cmd& _cmd;
};

// Reloads what a changed resource file could affect, then the current level from its start. The
// sprite store stays. Without a current level the lookup fails after the reload.
class Cmd_restart : public Cmd::Command {
public:
  explicit Cmd_restart(Cmd& cmd) : _cmd(cmd) {}

  Str name() const override { return "restart"; }
  Str description() const override { return "restart current game-level & reload resources"; }

  void exec(cr<Strs>) override {
    Level_mgr& levels = console_level_mgr();
    // Can be dereferenced without a check because console_level_mgr has just thrown if it was
    // null.
    Entity_mgr& entities = *ryx::entity_mgr;
    kill_all_sounds();
    // The archive comes before the animations and entity types, so that these are set up after the
    // resources are renewed; set_level follows once all of it is in place.
    init_archive();
    entities.clear();
    reset_anim_mgr();
    entities.register_types();
    // The level's own name doubles as its key here, so it may differ from the key in the table by
    // case only.
    const Str key = str_tolower(levels.level_name());
    levels.set_level(level_maker(key));
    _cmd.print("Level " + in_quotes(key) + " restarted");
  }

private:
  Cmd& _cmd;
};

void add_level_commands(Cmd& cmd) {
  cmd.commands.push_back(std::make_unique<Cmd_levels>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_level>(cmd));
  cmd.commands.push_back(std::make_unique<Cmd_restart>(cmd));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_level_commands);

} // namespace
