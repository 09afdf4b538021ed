// The idle level that only the console starts: no player, no tasks, a plain frame.
#pragma once

#include "game/level/level.hpp"

class Level_empty : public Level {
public:
  // Installs the default collider.
  Level_empty();

  void draw(Image& dst) const override; // index 254 everywhere
  Str level_name() const override { return "Empty"; }
};
