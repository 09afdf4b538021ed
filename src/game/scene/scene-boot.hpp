// The first screen until the main menu exists: the title over the menu's background pattern
// (the setting menu_bgp), the whole palette as a strip, and the palette choice on the left and
// right keys. Escape leaves it.
#pragma once

#include "game/scene/scene.hpp"

class Menu_list_item;
namespace bgp {
class Bgp;
}

class Scene_boot : public Scene {
public:
  Scene_boot();
  ~Scene_boot() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "boot"; }

private:
  Shared<Menu_list_item> palettes;
  Shared<bgp::Bgp> background;
};
