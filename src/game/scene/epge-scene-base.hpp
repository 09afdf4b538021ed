// What the effect scenes share: their menu in a window over the test image, the separators that
// pass the cursor on in the next update, and the bouncing ball.
#pragma once

#include "game/menu/advanced-text-menu.hpp"
#include "game/scene/bouncing-ball.hpp"

struct Epge_scene_base {
  Unique<Advanced_text_menu> menu;
  bool skip_item = false; // set by the separators
  Unique<Bouncing_ball> ball = std::make_unique<Bouncing_ball>();

  // Replaces the menu; the cursor starts on the first item.
  void set_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items);

  // Steps over a separator chosen in the last update, then updates the menu and the ball.
  void update(Delta_time dt);
  void draw(Image& dst) const;
};
