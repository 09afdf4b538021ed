/*
 * Steps through the entries as a ring, storing the new index before the entry's action runs. The
 * starting index from the getter is only stored, without running an action.
 */
#include "game/menu/item/list-item.hpp"

#include "engine/locale.hpp"
#include "util/log.hpp"

Menu_list_item::Menu_list_item(cr<utf32> name, cr<std::vector<Item>> list,
                               cr<std::function<std::size_t()>> get_item_id)
    : _list(list), _name(name), _get_item_id(get_item_id) {}

// Asked here rather than when built, so the getter sees the settings as the menu first runs.
void Menu_list_item::update(Delta_time) {
  if (_list.empty() || !_get_item_id)
    return;
  std::size_t id = _get_item_id();
  // Cleared after its first answer, so later updates leave the user's choice alone.
  _get_item_id = {};
  if (id >= _list.size()) {
    ryx::log_warning() << "WARNING: неверный id переопределённого элемента (" << id << ")";
    // Wraps into range: 7 in a list of 3 becomes 1.
    id %= _list.size();
  }
  _item_id = id;
}

void Menu_list_item::next() {
  if (!_list.empty())
    select((_item_id + 1) % _list.size());
}

void Menu_list_item::minus() {
  // Zero is handled apart because the unsigned index cannot go below it.
  if (!_list.empty())
    select(_item_id == 0 ? _list.size() - 1 : _item_id - 1);
}

void Menu_list_item::select(std::size_t id) {
  _item_id = id;
  _list[id].action();
}

utf32 Menu_list_item::to_text() const {
  return _name + U" : " + (_list.empty() ? get_locale_str("common.empty") : _list[_item_id].name);
}

utf32 Menu_list_item::get_description() const {
  return _list.empty() ? utf32{} : _list[_item_id].desc;
}
