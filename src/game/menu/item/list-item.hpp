// A menu line that shows one entry of a list and steps through the entries, running the action
// of each entry it arrives at.
#pragma once

#include <functional>

#include "game/menu/item/menu-item.hpp"

class Menu_list_item : public Menu_item {
public:
  struct Item {
    utf32 name;
    utf32 desc;
    std::function<void()> action; // applies this choice
  };

  // The getter, when given, names the entry to start at; it is asked once, on the first update.
  Menu_list_item(cr<utf32> name, cr<std::vector<Item>> list,
                 cr<std::function<std::size_t()>> get_item_id = {});

  void update(Delta_time dt) override;
  void enable() override { next(); }
  void plus() override { next(); }
  void minus() override;

  utf32 to_text() const override; // name : entry
  utf32 get_description() const override;

  std::size_t item_id() const { return _item_id; }

private:
  std::vector<Item> _list;
  utf32 _name;
  std::size_t _item_id = 0;
  std::function<std::size_t()> _get_item_id;

  void next();
  void select(std::size_t id);
};
