/*
 * Gives the console commands that grant, list and clear the player's abilities and bring back a
 * dead player. The ability commands reach the player through need_player, which throws when none
 * is alive; resurect asks live_player instead, because a missing player is the very case it
 * handles. The player is looked up afresh on each run and not kept.
 */
#include "game/util/cmd/cmd-player.hpp"

#include <fmt/core.h>

#include "engine/graphic/canvas.hpp"
#include "game/entity/player/ability/ability-util.hpp"
#include "game/util/cmd/cmd-entity.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

// A dead player stays the manager's player until its memory is reused; it counts as none.
Player* live_player(const Entity_mgr& manager) {
  Entity* player = manager.player();
  if (!player || !player->status.get(Entity_flag::live))
    return nullptr;
  // If the manager's player is some other kind of entity, the cast gives null and it counts as no
  // player.
  return dynamic_cast<Player*>(player);
}

} // namespace

Player& need_player() {
  Player* player = live_player(console_entity_mgr());
  if (!player)
    throw ryx::Error("нужен игрок");
  return *player;
}

namespace {

// A new ability replaces the one of its id; it does not add to the old one's level.
void give(Cmd_maker&, Cmd& cmd, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("нужно название способности");
  cr<Str> name = args[1];
  const int level = args.size() >= 3 ? str_to_int(args[2]) : 1;
  // Checked before anything is looked up or made, so a level out of range changes nothing and the
  // loop below stays bounded.
  if (level < 1 || level > max_given_ability_level)
    throw ryx::Error(
        fmt::format("уровень способности должен быть от 1 до {}", max_given_ability_level));
  Player& player = need_player();
  const int id = get_ability_id(name);
  Unique<Ability> ability = make_ability(id);
  // Starts at 1 because a new ability already stands at level 1: level 3 takes two upgrades.
  for (int upgrade = 1; upgrade < level; ++upgrade)
    ability->on_upgrade();
  // The old ability is replaced only once the new one is fully upgraded, so an exception before
  // this line leaves the player as before.
  player.abilities[id] = std::move(ability);
  cmd.print(fmt::format("игроку назначена способность {} {} уровня", in_quotes(name), level));
}

Strs give_matches(Cmd_maker&, Cmd&, cr<Strs> words) {
  Strs names;
  for (cr<Ability_name> entry : g_ability_names)
    names.push_back(entry.name);
  // A level typed after the name must not stop completion, hence this variant and not
  // complete_argument.
  return complete_first_argument(words, names);
}

void clear_abilities(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  need_player().clear();
  cmd.print("все способности игрока удалены");
}

// Each ability is named by its key in the map.
void abilities(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  const Player& player = need_player();
  if (player.abilities.empty()) {
    cmd.print("у игрока нет способностей");
    return;
  }
  Str text = "способности игрока:\n";
  for (const auto& entry : player.abilities)
    text += fmt::format("- {} ур. {}\n", get_ability_name(entry.first), entry.second->level);
  cmd.print(text);
}

// The new ship becomes the manager's player as it is made.
void resurect(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  Entity_mgr& manager = console_entity_mgr();
  // A second ship is not made while one lives, so the command can be repeated without effect.
  if (live_player(manager)) {
    cmd.print("игрок и так живой");
    return;
  }
  // No master is passed, and the ship starts in the middle of the canvas: 800 by 600 gives {400,
  // 300}.
  manager.make_entity(nullptr, "player.boo.dark", {graphic::width * 0.5f, graphic::height * 0.5f});
  cmd.print("игрок воскрешён");
}

void add_player_commands(Cmd& cmd) {
  cmd.commands.push_back(make_cmd(
      cmd, "give", "give <ability_name> <level> - даёт игроку способность", give, give_matches));
  cmd.commands.push_back(
      make_cmd(cmd, "clear_abilities", "убирает все способности у игрока", clear_abilities));
  cmd.commands.push_back(make_cmd(
      cmd, "abilities", "показать все способности, которые сейчас есть у игрока", abilities));
  cmd.commands.push_back(make_cmd(cmd, "resurect", "воскрешает игрока", resurect));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_player_commands);

} // namespace
