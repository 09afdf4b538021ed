// The settings of one active effect, one line per parameter, and removing it from the effect
// chain or moving it one place earlier or later.
#pragma once

#include "engine/graphic/epge/epge.hpp"
#include "game/scene/scene.hpp"

class Menu;

class Scene_epge_config : public Scene {
public:
  // The effect belongs to epge_list; null gives a menu without parameter lines.
  explicit Scene_epge_config(epge::Base* effect);
  ~Scene_epge_config() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "EPGE config"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
