// The player's ship as the rest of the game sees it: a collidable entity that is the entity
// manager's player for as long as it exists.
#pragma once

#include "game/entity/collidable.hpp"

class Player : public Collidable {
public:
  // Becomes the manager's player.
  Player();
  // The manager forgets it.
  ~Player() override;
};
