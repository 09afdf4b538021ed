// The game options: the nickname, the random palette after death, the collider's automatic
// choice and the process priority, each applied at once.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_game_options : public Scene {
public:
  Scene_game_options();
  ~Scene_game_options() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game options"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
