// The first screen until the main menu exists: the title over moving bands, the whole palette
// as a strip, and the palette choice on the left and right keys. Escape leaves it.
#pragma once

#include "game/scene/scene.hpp"

class Menu_list_item;

class Scene_boot : public Scene {
public:
  Scene_boot();
  ~Scene_boot() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "boot"; }

private:
  Shared<Menu_list_item> palettes;
  Seconds time = 0;
};
