// One game run in its globals (effect list, hitbox overlay, entities, level manager, camera) and
// the steps of its tick and frame that the game scene and the tools share.
#pragma once

#include <deque>

#include "game/level/level-mgr.hpp"

class Entity_mgr;

// A new entity manager in ryx::entity_mgr, over new animations, with every entity type of the
// entities file; the tools and tests that play with the game's entities use it alone.
Entity_mgr& install_game_entities();

// Replaces the run's globals: an empty effect list, a blank hitbox overlay of the canvas size, a
// new entity manager over new animations with the types of the entities file, a level manager
// over the makers and a still camera at the canvas centre.
void start_game_run(cr<std::deque<Level_maker>> makers);
// Releases them: effects, entities, camera, overlay, then the levels.
void end_game_run();

// The level step with the player's velocity, (0, 0) without a player.
void run_level_step(Delta_time dt);
// The entity pass, the camera shake running down and the screen effects.
void run_world_step(Delta_time dt);

// The level layer: the level, or black with the level switched off. False without a level.
bool draw_run_level(Image& frame);
// Over the level layer: the entities, the level's upper layer and the screen effects, each as
// the debug switches allow.
void draw_run_world(Image& frame);
