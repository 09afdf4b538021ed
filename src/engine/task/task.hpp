// Work that runs beside the scenes: updated every tick and drawn every frame while active.
#pragma once

#include "engine/graphic/image/image.hpp"

class Task {
public:
  bool active = true;  // the task list drops the task once this is cleared
  bool paused = false; // a paused task is still drawn

  virtual ~Task() = default;

  virtual void on_start() {} // when added to the task list
  virtual void on_end() {}   // when killed
  virtual void on_pause() {}
  virtual void on_unpause() {}

  virtual void update(Delta_time) {}
  virtual void draw(Image&) {}
  // Drawn by the game scene into its frame, over the level and under the entities.
  virtual void draw_in_game(Image&) {}

  void pause() {
    paused = true;
    on_pause();
  }

  void unpause() {
    paused = false;
    on_unpause();
  }

  void kill() {
    if (!active)
      return;
    active = false;
    on_end();
  }

  // Ends an active task and starts it again; never changes `active` itself.
  void restart() {
    if (active) {
      on_end();
      if (active)
        return;
    }
    on_start();
  }
};
