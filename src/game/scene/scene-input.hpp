// The key binding screen: every game key the player may re-bind with the key bound to it, and
// the items that restore the defaults or leave; both of them save the configuration.
#pragma once

#include "engine/input/keys-info.hpp"
#include "game/menu/item/menu-item.hpp"
#include "game/scene/scene.hpp"

class Menu;
class Text_menu;

// Appends an item that re-binds `code` when enabled and shows the key bound to it, looked up
// anew on every draw. A key without an entry in `keys` gets no item.
void add_menu_item(std::vector<Shared<Menu_item>>& items, cr<Keys_info> keys, cr<Str> locale_key,
                   ryx::keycode code);

class Scene_input : public Scene {
public:
  Scene_input();
  ~Scene_input() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "input"; }

  // Builds the menu anew from the bindings of the moment.
  void init_menu();
  const Menu& menu() const;

private:
  Shared<Text_menu> _menu;
};
