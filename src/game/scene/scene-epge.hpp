// The chain of post-processing effects: the active effects in running order, adding one,
// opening one's settings, resetting the chain, the test image and the palette. Leaving saves.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_epge : public Scene {
public:
  Scene_epge();
  ~Scene_epge() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "EPGE"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
