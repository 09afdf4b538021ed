// The game's own entities for tests, benchmarks and viewers: a new manager with every entity
// type of the open assets, over new animations.
#pragma once

#include "game/entity/entity-mgr.hpp"

// Replaces ryx::anim_mgr and ryx::entity_mgr, registers the types and gives the manager.
Entity_mgr& install_game_entities();
