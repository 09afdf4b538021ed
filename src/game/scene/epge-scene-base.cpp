/*
 * Updates the menu and then the ball, and draws both over the test image, the ball last and so on
 * top.
 */
#include "game/scene/epge-scene-base.hpp"

#include "game/util/test-image.hpp"

void Epge_scene_base::set_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items) {
  menu = std::make_unique<Advanced_text_menu>(
      title, items, Rect(30, 10, 350, 300),
      Advanced_text_menu_config{.border_bf = blend_avr_max, .bg_bf = blend_readable});
}

// `menu` starts null, so set_menu() has to come before the first update or draw.
void Epge_scene_base::update(Delta_time dt) {
  // Done before the menu's update, so the keys act on the item after the separator.
  if (skip_item) {
    menu->next_item();
    skip_item = false;
  }
  menu->update(dt);
  ball->update(dt);
}

void Epge_scene_base::draw(Image& dst) const {
  draw_test_image(dst);
  menu->draw(dst);
  ball->draw(dst);
}
