// The debug switches: overlays, invulnerability, step mode and the tick rate, over plain
// globals that are never saved. Escape or the debug key leaves.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_debug : public Scene {
public:
  Scene_debug();
  ~Scene_debug() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "debug"; }

  const Menu& menu() const { return *_menu; }

private:
  Shared<Menu> _menu;

  void init_menu();
};
