/*
 * Ties a game run's globals to an object's lifetime, and steps and draws the level before the
 * world.
 */
#include "game-devkit/level-run.hpp"

#include "game/util/game-run.hpp"

Level_run::Level_run(cr<std::deque<Level_maker>> makers) { start_game_run(makers); }

Level_run::~Level_run() { end_game_run(); }

void Level_run::tick(Delta_time dt) {
  run_level_step(dt);
  run_world_step(dt);
}

void Level_run::draw(Image& frame) const {
  draw_run_level(frame);
  draw_run_world(frame);
}
