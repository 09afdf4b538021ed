// The player's ship as the rest of the game sees it: a collidable with energy and abilities that
// is the entity manager's player for as long as it exists, shakes the camera when it dies and
// carries the sound listener.
#pragma once

#include "game/entity/collidable.hpp"
#include "game/entity/player/ability/ability.hpp"

class Player : public Collidable, public Ability_entry {
public:
  std::int64_t hp_max = 0;
  std::int64_t energy = 0;
  std::int64_t energy_max = 0;
  std::int64_t fuel = 0;     // read from the file; nothing uses it
  std::int64_t fuel_max = 0; // the same
  real friction = 0;         // the motion's slowdown while not focusing
  real focus_friction = 0;   // and while focusing
  real energy_cost = 1;      // factor on every spending
  real bullet_speed_factor = 1;
  real shoot_rate = 1; // factor on the time the shoot timer gets

  // Becomes the manager's player.
  Player();
  // The manager forgets it.
  ~Player() override;

  // Abilities under and over the ship.
  void draw(Image& dst, Vec offset) const override;
  // Hits, then the abilities (those at level 0 are dropped), the death shake and the listener.
  void update(Delta_time dt) override;
  // Drops the abilities and shakes the camera.
  void process_kill() override;

  // Never below 0.
  virtual void spend_energy(std::int64_t amount);

  // energy / energy_max, or 0 without a maximum.
  real energy_ratio() const;
};
