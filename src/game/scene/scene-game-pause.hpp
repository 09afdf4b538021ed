// The pause menu of a running game: continue, the options, a screenshot, the palette, back to
// the main menu and quitting. The game under it is neither updated nor drawn meanwhile.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

class Scene_game_pause : public Scene {
public:
  Scene_game_pause();
  ~Scene_game_pause() override;

  // Escape continues the game, as the first item does; the menu is updated in that tick too.
  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game pause"; }

  const Menu& menu() const;

private:
  Shared<Menu> _menu;
};
