// A keyboard menu: its items, the current one, and the enable, arrow and hold-to-repeat keys.
// How the menu looks is up to the layouts that derive from it.
#pragma once

#include <functional>

#include "engine/graphic/image/image.hpp"
#include "game/menu/item/menu-item.hpp"

class Menu : Non_copyable {
public:
  using Item_callback = std::function<void(Menu_item&)>;

  // An empty list is allowed: such a menu ignores every key.
  explicit Menu(cr<std::vector<Shared<Menu_item>>> items);
  virtual ~Menu();

  virtual void draw(Image& dst) = 0;
  // Updates the items, then handles the keys; scenes call it once per update step.
  virtual void update(Delta_time dt);
  // Where the whole menu lies on screen.
  virtual Recti get_rect() const = 0;

  // Keeps the current item and warns when `id` is past the last item.
  void set_cur_item_id(std::size_t id);
  std::size_t cur_item_id() const;
  // Steps forward, wrapping, with no callback; for stepping over a separator.
  void next_item();
  // Whether the cursor moved during the last update.
  bool item_moved() const;

  // Runs after each enable, with the current item.
  void set_enable_callback(cr<Item_callback> on_enable);
  // Runs before each cursor move, with the item being left.
  void set_move_callback(cr<Item_callback> on_move);

  cr<std::vector<Shared<Menu_item>>> items() const;

protected:
  // The base update; false when an item's action destroyed this menu, which must then not be
  // touched any more.
  bool update_items_and_keys(Delta_time dt);

private:
  struct Impl;
  // Shared, so that an update keeps it alive while an action replaces the menu.
  Shared<Impl> _impl;
};
