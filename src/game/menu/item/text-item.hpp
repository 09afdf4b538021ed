// A menu line that runs an action on any key, optionally showing a text after its name;
// and the separator line, which only raises a flag.
#pragma once

#include <functional>

#include "game/menu/item/menu-item.hpp"

class Menu_text_item : public Menu_item {
public:
  // Every argument may be empty.
  Menu_text_item(cr<utf32> name, cr<std::function<void()>> action = {},
                 cr<std::function<utf32()>> get_text = {}, cr<utf32> desc = {});

  void enable() override { run(); }
  void plus() override { run(); }
  void plus_fast() override { run(); }
  void minus() override { run(); }
  void minus_fast() override { run(); }

  // The name, then " -- " and the getter's text when there is one.
  utf32 to_text() const override;
  utf32 get_description() const override { return _desc; }

private:
  std::function<void()> _action;
  utf32 _name;
  utf32 _desc;
  std::function<utf32()> _get_text;

  void run() {
    if (_action)
      _action();
  }
};

// Any key on it sets *flag, when flag is not null; the scene then moves the cursor on.
Shared<Menu_item> make_menu_separator(bool* flag);
