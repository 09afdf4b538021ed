/*
 * Builds the shown text on request; the separator is an ordinary text item whose action raises the
 * flag.
 */
#include "game/menu/item/text-item.hpp"

Menu_text_item::Menu_text_item(cr<utf32> name, cr<std::function<void()>> action,
                               cr<std::function<utf32()>> get_text, cr<utf32> desc)
    : _action(action), _name(name), _desc(desc), _get_text(get_text) {}

utf32 Menu_text_item::to_text() const {
  if (_get_text) {
    // An empty text drops the dashes too.
    if (const utf32 text = _get_text(); !text.empty())
      return _name + U" -- " + text;
  }
  return _name;
}

// The item keeps the bare pointer, so the flag must outlive it.
Shared<Menu_item> make_menu_separator(bool* flag) {
  return std::make_shared<Menu_text_item>(U"- - - - - - - - - - - - - - - - - -", [flag] {
    if (flag)
      *flag = true;
  });
}
