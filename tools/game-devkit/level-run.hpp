// A game run without the game scene, for tests, viewers and benchmarks: the globals a level
// plays with, and the game scene's order of one tick and one frame (no keys, no HUD).
#pragma once

#include "game/level/level-mgr.hpp"

class Level_run : Non_copyable {
public:
  // A new effect list, hitbox overlay, animation manager, entity manager with the types of the
  // entities file, camera at the canvas centre and level manager over the makers.
  explicit Level_run(cr<std::deque<Level_maker>> makers);
  // Releases them again.
  ~Level_run();

  // The level step with the player's velocity, the entity pass, the camera shake and the
  // effects.
  void tick(Delta_time dt);
  // The level (0 without one), the entities, the level's upper layer and the effects.
  void draw(Image& frame) const;
};
