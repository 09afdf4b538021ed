// The monitor gamma, judged on a test chart over the default palette in a window; fullscreen and
// the palette of before come back when the scene closes. The gamma stays as set.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_gamma : public Scene {
public:
  Scene_gamma();
  ~Scene_gamma() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "gamma"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
