// The display and performance settings: a simple menu first, from which the detailed menu (every
// setting) and the preset menu open. Leaving by Escape or an exit item saves the configuration.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_graphic : public Scene {
public:
  Scene_graphic();
  ~Scene_graphic() override;

  // Throws ryx::Error "menu ptr error" when the shown menu is gone.
  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "graphic"; }

  // The menu shown now.
  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
