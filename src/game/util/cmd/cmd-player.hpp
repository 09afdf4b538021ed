// The console's player commands: give, clear_abilities, abilities and resurect, over the entity
// manager's current player while it lives.
#pragma once

#include "game/entity/player/player.hpp"

// The highest level give hands out; each level above 1 is one upgrade, and one log line.
inline constexpr int max_given_ability_level = 1000;

// The manager's current player; a ryx::Error when there is none or it has died.
Player& need_player();
