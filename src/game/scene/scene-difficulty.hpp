// The choice before a run: the difficulty, and a start of the space level or of the tutorial
// through the loading screen. Every visit starts on normal.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_difficulty : public Scene {
public:
  Scene_difficulty();
  ~Scene_difficulty() override;

  // Escape leaves, as the exit item does; the menu is updated in that tick too.
  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "difficulty"; }

  const Menu& menu() const { return *_menu; }

private:
  Shared<Menu> _menu;
};

// A loading screen whose task opens a new game scene.
Shared<Scene> loading_for_game(bool tutorial);
