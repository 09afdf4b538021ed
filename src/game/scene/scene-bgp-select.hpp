// The choice of the main menu's background: every registered pattern by name, or random patterns
// that change by themselves. The pattern under the cursor runs behind the menu and is chosen at
// once; after six seconds without a key held only the pattern shows.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_bgp_select : public Scene {
public:
  // Throws ryx::Error when no pattern is registered.
  Scene_bgp_select();
  ~Scene_bgp_select() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "BGP select"; }

  const Menu& menu() const;
  bool menu_hidden() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
