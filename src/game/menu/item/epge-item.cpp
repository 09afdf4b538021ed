/*
 * Composes the line from the param's value at each call.
 */
#include "game/menu/item/epge-item.hpp"

#include "util/unicode.hpp"

utf32 Epge_menu_item::to_text() const {
  return _param->title + U" : " + utf8_to_32(_param->get_value());
}
