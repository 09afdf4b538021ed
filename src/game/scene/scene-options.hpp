// The hub of the settings: a menu read from a resource, whose entries open the settings scenes.
// Coming back from one rebuilds the menu, so its texts follow a language chosen meanwhile.
#pragma once

#include "game/scene/menu-from-json.hpp"
#include "game/scene/scene.hpp"

class Menu;

inline const Str options_menu_file = "scripts/ui/menu/options.json";

// The names the menu file may bind its entries to, each opening one settings scene.
Menu_actions options_actions();

class Scene_options : public Scene {
public:
  // Throws ryx::Error when the menu file cannot be used.
  Scene_options();
  ~Scene_options() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "options"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
