// Every registered effect by its localised name: choosing one appends a new instance of it to
// the effect chain and opens its settings in place of this list.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_epge_list : public Scene {
public:
  Scene_epge_list();
  ~Scene_epge_list() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "EPGE list"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
