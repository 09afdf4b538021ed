// A row of a table menu: the table draws its cells; the row only runs its action on enable.
#pragma once

#include <functional>

#include "game/menu/item/menu-item.hpp"

class Menu_item_table_row : public Menu_item {
public:
  Menu_item_table_row(cr<std::function<void()>> action,
                      cr<std::vector<std::function<utf32()>>> cells)
      : _action(action), _cells(cells) {}

  void enable() override { _action(); }
  void plus() override {}
  void minus() override {}
  utf32 to_text() const override { return {}; }
  utf32 get_description() const override { return {}; }

  cr<std::vector<std::function<utf32()>>> cells() const { return _cells; }

private:
  std::function<void()> _action;
  std::vector<std::function<utf32()>> _cells;
};
