// The world the level tests play in: the built assets, a run without makers (its entity manager,
// camera and effect list), a clock that stands still and no collider optimizer.
#pragma once

#include "entity-support.hpp"
#include "game-devkit/level-run.hpp"
#include "support/game-dir.hpp"

struct Level_world {
  Game_dir dir;
  Unique<Level_run> run;

  Level_world();
};
