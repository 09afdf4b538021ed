// Shown when the player's ship is lost, over the frozen game: try again on the space level, the
// random palette after each death, and the way back to the main menu (many ways unless on easy).
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_gameover : public Scene {
public:
  // With the random palette after death on, a new palette first; then every sound ends.
  Scene_gameover();
  ~Scene_gameover() override;

  // The menu only: Escape does nothing here.
  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game over"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
