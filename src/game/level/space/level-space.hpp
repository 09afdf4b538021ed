// The space level the game plays by default: four parallax tilemap layers over a blinking
// start, the player ship and a script of enemy waves.
#pragma once

#include "game/level/level.hpp"

class Level_space : public Level {
public:
  struct Impl; // space-state.hpp

  // Loads the four tilemaps (throws what a load throws), installs the default collider, makes
  // the player at the manager's player_pos unless that is (0, 0), else in the centre, fixes the
  // camera and queues the script.
  Level_space();
  ~Level_space() override;

  // The death check, the front task, then the layers' scrolling.
  void update(cr<Vec> player_vel, Delta_time dt) override;
  // The visible layers, then a moving dither.
  void draw(Image& dst) const override;
  Str level_name() const override { return "Space"; }

  // For the script and the tests.
  Impl& state() const { return *_impl; }

private:
  Unique<Impl> _impl;
};
