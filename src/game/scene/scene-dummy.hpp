// The graphics test card: ramps, line fans, grids, circles, a frequency sweep, noise, randomly
// cut regions filled by flood fill and random glyphs, under a dark panel whose opacity the up,
// down and left keys change. Parts of it are random, so it changes every frame.
#pragma once

#include "game/scene/scene.hpp"

class Scene_dummy : public Scene {
public:
  static constexpr int start_alpha = 128;

  Scene_dummy();
  ~Scene_dummy() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "Scene_dummy"; }

  int alpha() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
