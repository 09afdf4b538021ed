/*
 * Checks the console commands that act on the player: give, clear_abilities, abilities and
 * resurect. Typed lines go through the console fixture's run(), and the text they print is
 * compared with the expected confirmation or error. The tests then read the player from
 * ryx::entity_mgr to see what really changed, and count log lines to see which abilities were
 * built, upgraded or destroyed. A player made directly through the manager needs a tick before it
 * is used, while one made by resurect is checked straight away.
 */
#include "game/util/cmd/cmd-player.hpp"

#include <map>

#include "game/console-fixture.hpp"
#include "game/entity/entity-mgr.hpp"
#include "level-support.hpp"
#include "support/log-capture.hpp"

namespace {

using enum Entity_flag;

// The console over a run without a level; the tests make the player.
struct Cmd_player : Console_test {
  Level_world world;

  // Null when the manager has no player or when that entity is not a Player. The manager itself
  // must exist, so this must not be called after it has been reset.
  static Player* player() { return dynamic_cast<Player*>(ryx::entity_mgr->player()); }
  static void tick() { ryx::entity_mgr->update(1.0 / 240); }

  static Player& make_player() {
    ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", {10, 20});
    tick();
    return *player();
  }

  // Each ability's level by its id.
  static std::map<int, int> levels_of(const Player& ship) {
    std::map<int, int> levels;
    for (const auto& entry : ship.abilities)
      levels[entry.first] = entry.second->level;
    return levels;
  }
};

// upgrades is the number of upgrade lines expected in the log. An ability starts at level 1 and
// climbs one level at a time, so level 3 logs 2 upgrades and level 1000 logs 999.
struct Give_case {
  Str line;
  Str shown; // the confirmation, or the error's text
  bool given;
  std::map<int, int> levels;
  int upgrades;
};

TEST_F(Cmd_player, give_makes_the_named_ability_at_the_level) {
  // One text serves every bad level: 0, -5 and 1001 are out of range, and "x", which is no number,
  // gets the same answer.
  const Str refused = "уровень способности должен быть от 1 до 1000";
  const Give_case cases[]{
      {"give", "нужно название способности", false, {}, 0},
      {"give dummy", "игроку назначена способность \"dummy\" 1 уровня", true, {{1, 1}}, 0},
      {"give dummy 3", "игроку назначена способность \"dummy\" 3 уровня", true, {{1, 3}}, 2},
      {"give dummy 1000 x",
       "игроку назначена способность \"dummy\" 1000 уровня",
       true,
       {{1, 1000}},
       999},
      {"give Dummy", "не удалось найти id способности с именем \"Dummy\"", false, {}, 0},
      {"give powershoot", "незарегистрированный id способности (3)", false, {}, 0},
      {"give invisiblity 2", "незарегистрированный id способности (2)", false, {}, 0},
      {"give dummy 0", refused, false, {}, 0},
      {"give dummy -5", refused, false, {}, 0},
      {"give dummy x", refused, false, {}, 0},
      {"give dummy 1001", refused, false, {}, 0},
      {"give dummy 2147483647", refused, false, {}, 0},
  };
  Player& ship = make_player();
  for (const Give_case& row : cases) {
    // The rows share one ship, so the last row's ability must go first; otherwise "give Dummy"
    // would still find the level 1000 given just before it.
    ship.clear();
    const Log_capture log;
    if (row.given)
      EXPECT_THAT(run(row.line), ElementsAre(row.shown)) << row.line;
    else
      EXPECT_THAT(run(row.line), failed(row.line, row.shown)) << row.line;
    EXPECT_EQ(levels_of(ship), row.levels) << row.line;
    EXPECT_EQ(log.count("dummy upgraded. New lvl = "), row.upgrades) << row.line;
    // A refused line must not even build an ability and throw it away.
    EXPECT_EQ(log.count("dummy c-tor"), row.given ? 1 : 0) << row.line;
  }
}

TEST_F(Cmd_player, give_replaces_the_ability_of_its_id) {
  make_player();
  run("give dummy 5");
  const Log_capture log;
  run("give dummy 2");
  EXPECT_EQ(levels_of(*player()), (std::map<int, int>{{1, 2}}));
  // The new ability is built and raised to its level before the old one is destroyed. Level 5
  // followed by 2 ends at 2, so levels are neither added nor kept at the higher value.
  EXPECT_TRUE(
      has_in_order(log.text(), {"dummy c-tor", "dummy upgraded. New lvl = 2", "dummy d-tor"}));
  EXPECT_EQ(log.count("dummy d-tor"), 1);
  EXPECT_THAT(run("abilities x"), ElementsAre("способности игрока:\n- dummy ур. 2\n"));
}

TEST_F(Cmd_player, clear_abilities_leaves_none) {
  make_player();
  run("give dummy 2");
  EXPECT_THAT(run("clear_abilities"), ElementsAre("все способности игрока удалены"));
  EXPECT_TRUE(player()->abilities.empty());
  EXPECT_THAT(run("abilities"), ElementsAre("у игрока нет способностей"));
}

TEST_F(Cmd_player, every_command_refuses_without_a_player_or_a_manager) {
  // resurect is left out here because it succeeds without a player; it joins the second loop,
  // where the manager is gone as well.
  for (const Str line : {"give dummy", "clear_abilities", "abilities"})
    EXPECT_THAT(run(line), failed(line, "нужен игрок")) << line;
  ryx::entity_mgr.reset();
  for (const Str line : {"give dummy", "clear_abilities", "abilities", "resurect"})
    EXPECT_THAT(run(line), failed(line, "ryx::entity_mgr не инициализирован")) << line;
}

TEST_F(Cmd_player, resurect_makes_a_player_at_the_centre_once) {
  EXPECT_THAT(run("resurect"), ElementsAre("игрок воскрешён"));
  ASSERT_NE(player(), nullptr) << "the player as soon as it is made";
  EXPECT_EQ(player()->phys.pos, Vec(256, 192));
  EXPECT_THAT(run("resurect"), ElementsAre("игрок и так живой"));
  // The tick comes before the count so that a second player that joined late would be seen too.
  tick();
  EXPECT_EQ(
      std::ranges::count_if(ryx::entity_mgr->entities(),
                            [](const Entity* entity) { return entity->status.get(is_player); }),
      1);
}

// A dead player stays the manager's player until its memory is used again.
TEST_F(Cmd_player, a_dead_player_counts_as_none) {
  Player& dead = make_player();
  run("give dummy");
  // Clearing the flag without a tick leaves the dead ship in place as the manager's player, which
  // the next assertion confirms.
  dead.status.clear(live);
  ASSERT_EQ(player(), &dead);
  for (const Str line : {"give dummy", "abilities", "clear_abilities"})
    EXPECT_THAT(run(line), failed(line, "нужен игрок")) << line;
  // The refused clear_abilities must leave the dead ship's abilities alone.
  EXPECT_FALSE(dead.abilities.empty());

  EXPECT_THAT(run("resurect"), ElementsAre("игрок воскрешён"));
  ASSERT_NE(player(), nullptr);
  // resurect makes another object instead of reviving the old one, which is why the new player has
  // no abilities.
  EXPECT_NE(player(), &dead);
  EXPECT_TRUE(player()->status.get(live));
  EXPECT_EQ(player()->phys.pos, Vec(256, 192));
  EXPECT_THAT(run("abilities"), ElementsAre("у игрока нет способностей"));
}

// Only the first word after give filters the names, so "d 3" completes like "d". Names that give
// refuses as unregistered are offered as well.
TEST_F(Cmd_player, give_completes_every_ability_name) {
  EXPECT_EQ(cmd.command_matches("give"),
            (Strs{"give invisiblity", "give powershoot", "give dummy"}));
  EXPECT_EQ(cmd.command_matches("give d"), Strs{"give dummy"});
  EXPECT_EQ(cmd.command_matches("give d 3"), Strs{"give dummy"});
}

} // namespace
