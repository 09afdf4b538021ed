// The console's level makers by lower-case name and the level commands over them: levels,
// level and restart.
#pragma once

#include <unordered_map>

#include "game/level/level-mgr.hpp"

using Game_levels = std::unordered_map<Str, Level_maker>;

// "empty", "tutorial", "space"; made during static initialisation and never changed.
extern const Game_levels g_game_levels;

// ryx::level_mgr once it and the entity manager it clears exist (from the first game scene on);
// a ryx::Error otherwise.
Level_mgr& console_level_mgr();
