// The tutorial level: hints in the middle of the screen over a moving pattern, tests of the
// keys and of dodging, and a restart one task back after each death.
#pragma once

#include "game/level/level.hpp"

class Level_tutorial : public Level {
public:
  struct Impl; // tutorial-state.hpp

  // Makes the player 100 pixels below the centre, installs the default collider, fixes the
  // camera and queues the 17 tasks; a death restarts the tutorial one task back.
  Level_tutorial();
  ~Level_tutorial() override;

  // The death check (only with a player), the pattern's offset and time, then the front task.
  void update(cr<Vec> player_vel, Delta_time dt) override;
  // The darkened pattern and the hint over a readable backdrop.
  void draw(Image& dst) const override;
  Str level_name() const override { return "Tutorial"; }

  // For the tasks and the tests.
  Impl& state() const { return *_impl; }

private:
  Unique<Impl> _impl;
};
