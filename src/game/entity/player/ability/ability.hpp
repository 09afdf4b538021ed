// A power of the player's ship with a level, and the player's set of them by id.
#pragma once

#include <unordered_map>

#include "engine/graphic/image/image.hpp"

class Ability {
public:
  int level = 0; // an ability at level 0 is dropped at the player's next update

  virtual ~Ability() = default;

  virtual int id() const = 0;
  virtual void draw_bg(Image& dst, Vec offset) = 0; // under the ship
  virtual void draw_fg(Image& dst, Vec offset) = 0; // over the ship
  virtual void update(Delta_time dt) = 0;
  virtual void on_upgrade() = 0;
  virtual void on_downgrade() = 0;
};

class Ability_entry {
public:
  std::unordered_map<int, Unique<Ability>> abilities; // by id

  // Destroys every ability.
  void clear() { abilities.clear(); }
};
