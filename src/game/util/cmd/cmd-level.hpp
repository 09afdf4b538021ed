// The console's level makers by lower-case name, for the level and restart commands.
#pragma once

#include <unordered_map>

#include "game/level/level-mgr.hpp"

using Game_levels = std::unordered_map<Str, Level_maker>;

// "empty", "tutorial", "space"; made during static initialisation and never changed.
extern const Game_levels g_game_levels;
