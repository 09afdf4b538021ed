// Choosing the palette: the test image with the bouncing ball, a menu of the palettes, the test
// images, the ball switch, hiding the menu and a reset, and a strip of all 256 entries.
#pragma once

#include "game/scene/scene.hpp"

class Menu;
struct Bouncing_ball;

class Scene_palette_select : public Scene {
public:
  Scene_palette_select();
  ~Scene_palette_select() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "palette select"; }

  const Menu& menu() const;
  const Bouncing_ball& ball() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
