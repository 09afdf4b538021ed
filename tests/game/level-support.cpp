/*
 * Sets the assets, the frozen clock and the collider flag first, and only then builds the run.
 */
#include "level-support.hpp"

#include "engine/window/hooks.hpp"
#include "game/util/camera.hpp"
#include "game/util/game-settings.hpp"

Level_world::Level_world() {
  dir.open_built_assets();
  ryx::get_time = [] { return 0.0; };
  ryx::collider_autoopt = false;
  run = std::make_unique<Level_run>(std::deque<Level_maker>{});
}
