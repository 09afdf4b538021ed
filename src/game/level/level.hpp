// The base of every level: what the game scene plays, draws behind and over the entities, and
// what happens while the player stays dead.
#pragma once

#include <functional>

#include "engine/graphic/image/image.hpp"

class Level {
public:
  static constexpr Seconds death_period = 4;

  bool complete = false;          // set by the level when it is done; the manager then drops it
  std::function<void()> on_death; // play_game_over unless the level replaces it

  Level();
  virtual ~Level();

  // The death check: while the manager's player exists and is not live, a timer runs; each
  // update in which it ends a period of 4 s calls on_death once.
  virtual void update(cr<Vec> player_vel, Delta_time dt);
  virtual void draw(Image& dst) const = 0;
  // Drawn over the entities.
  virtual void draw_upper(Image& /*dst*/) const {}
  virtual Str level_name() const = 0;

private:
  struct Impl;
  Unique<Impl> _impl;
};

// The default death action: a random palette when the setting asks for one, every sound ended
// and the game-over scene queued (made by the scene maker of that name; without one there is no
// scene, and a warning says so).
void play_game_over();

inline constexpr Cstr game_over_scene_name = "game over";
