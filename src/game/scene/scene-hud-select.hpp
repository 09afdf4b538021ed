// The choice of the HUD: one switch per registered HUD over a picture of the chosen one in play.
// A choice stores its name in hud_name and remakes the HUD at once.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

// The resource of the picture of a HUD by its setting value, such as "roman i".
Str hud_preview_path(cr<Str> hud_name);

class Scene_hud_select : public Scene {
public:
  Scene_hud_select();
  ~Scene_hud_select() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "HUD select"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
