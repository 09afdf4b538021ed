/*
 * Turns key states into calls on the current item and into cursor moves. An update first runs the
 * items' own updates, then walks the key table, where a key acts on its press and again while it
 * is held. The state sits in Impl, which is shared so that a running update can finish after an
 * action has destroyed the Menu. The destructor leaves a flag there, and the update tests it after
 * its calls into items and callbacks.
 */
#include "game/menu/menu.hpp"

#include <algorithm>
#include <array>

#include "engine/input/key-states.hpp"
#include "util/log.hpp"

namespace {

enum class Operation { enable, minus, minus_fast, plus, plus_fast, down, up };

// A held key repeats its operation on every multiple of `period` past `threshold` steps.
struct Key_step {
  ryx::keycode key;
  // Left and right (threshold 49, period 18) repeat at ticks 54, 72, 90; up and down (59, 30) at
  // 60, 90, 120.
  int threshold;
  int period;
  Operation press;
  Operation repeat;
};

// In the order they are handled: several keys may act in one step.
constexpr std::array key_steps{
    Key_step{ryx::keycode::enable, 59, 60, Operation::enable, Operation::enable},
    Key_step{ryx::keycode::left, 49, 18, Operation::minus, Operation::minus_fast},
    Key_step{ryx::keycode::right, 49, 18, Operation::plus, Operation::plus_fast},
    Key_step{ryx::keycode::down, 59, 30, Operation::down, Operation::down},
    Key_step{ryx::keycode::up, 59, 30, Operation::up, Operation::up},
};

bool is_down(ryx::keycode key) { return ryx::key_states[static_cast<std::size_t>(key)].current; }

bool any_menu_key_down() {
  return std::ranges::any_of(key_steps, [](cr<Key_step> step) { return is_down(step.key); });
}

} // namespace

struct Menu::Impl {
  ryx::keycode _held_key = ryx::keycode::none;
  int _hold_ticks = 0; // 1 on the step of the press
  std::vector<Shared<Menu_item>> _items;
  std::size_t _cur_item_id = 0;
  Item_callback _on_enable;
  Item_callback _on_move;
  bool _item_moved = false;
  bool menu_destroyed = false; // set by the menu's destructor

  explicit Impl(cr<std::vector<Shared<Menu_item>>> items) : _items(items) {}

  // False when the menu was destroyed on the way.
  bool update(Delta_time dt) {
    if (_items.empty())
      return true;
    _item_moved = false;
    for (cr<Shared<Menu_item>> item : _items) {
      item->update(dt);
      if (menu_destroyed)
        return false;
    }
    if (!any_menu_key_down())
      reset_hold();
    // The count is dropped here too, so a key that stays down has to earn its repeat again from
    // the start.
    if (!ryx::any_key_event) {
      reset_hold();
      return true;
    }
    for (cr<Key_step> step : key_steps) {
      if (!handle(step))
        continue;
      if (menu_destroyed)
        return false;
      if (!ryx::any_key_event) { // the action started something that takes the keys
        reset_hold();
        return true;
      }
    }
    return true;
  }

  // Whether the step performed its operation.
  bool handle(cr<Key_step> step) {
    if (is_pressed_once(step.key)) {
      _held_key = step.key;
      _hold_ticks = 1;
      perform(step.press);
      return true;
    }
    if (!is_down(step.key))
      return false;
    // With two menu keys held, each takes the count from the other in turn, so neither repeats
    // until one is released.
    if (_held_key != step.key) { // another key was being counted: start over
      _held_key = step.key;
      _hold_ticks = 0;
      return false;
    }
    ++_hold_ticks;
    if (_hold_ticks <= step.threshold || _hold_ticks % step.period != 0)
      return false;
    perform(step.repeat);
    return true;
  }

  void perform(Operation operation) {
    const Shared<Menu_item> item = _items[_cur_item_id]; // the action may drop the menu
    switch (operation) {
      case Operation::enable:
        item->enable();
        // An enable that destroyed the menu skips the callback, which may refer to things that
        // went with it.
        if (!menu_destroyed)
          run(_on_enable, *item);
        break;
      case Operation::minus: item->minus(); break;
      case Operation::minus_fast: item->minus_fast(); break;
      case Operation::plus: item->plus(); break;
      case Operation::plus_fast: item->plus_fast(); break;
      case Operation::down:
        // The callback runs before the index changes, so cur_item_id() still names the item being
        // left; the move then starts from whatever index the callback leaves there.
        run(_on_move, *item);
        _cur_item_id = _cur_item_id + 1 < _items.size() ? _cur_item_id + 1 : 0;
        _item_moved = true;
        break;
      case Operation::up:
        run(_on_move, *item);
        // The test for 0 is needed because the index is unsigned and 0 - 1 would wrap. With three
        // items, 0 goes to 2.
        _cur_item_id = _cur_item_id > 0 ? _cur_item_id - 1 : _items.size() - 1;
        _item_moved = true;
        break;
    }
  }

  // A copy runs, so the callback may replace itself.
  static void run(Item_callback callback, Menu_item& item) {
    if (callback)
      callback(item);
  }

  void reset_hold() {
    _held_key = ryx::keycode::none;
    _hold_ticks = 0;
  }
};

Menu::Menu(cr<std::vector<Shared<Menu_item>>> items) : _impl(std::make_shared<Impl>(items)) {
  if (items.empty())
    ryx::log_warning() << "_items empty";
}

Menu::~Menu() { _impl->menu_destroyed = true; }

void Menu::update(Delta_time dt) { update_items_and_keys(dt); }

bool Menu::update_items_and_keys(Delta_time dt) {
  // This local reference keeps Impl alive if an action destroys the Menu during the call; from
  // then on `this` must not be used, and the result comes from Impl.
  const Shared<Impl> impl = _impl;
  return impl->update(dt);
}

void Menu::set_cur_item_id(std::size_t id) {
  if (id < _impl->_items.size())
    _impl->_cur_item_id = id;
  else
    ryx::log_warning() << "menu item id " << id << " not selected (max " << _impl->_items.size()
                       << ")";
}

std::size_t Menu::cur_item_id() const { return _impl->_cur_item_id; }

// The empty test also guards the modulo, which would divide by zero. item_moved() does not report
// this step.
void Menu::next_item() {
  if (!_impl->_items.empty())
    _impl->_cur_item_id = (_impl->_cur_item_id + 1) % _impl->_items.size();
}

bool Menu::item_moved() const { return _impl->_item_moved; }

void Menu::set_enable_callback(cr<Item_callback> on_enable) { _impl->_on_enable = on_enable; }

void Menu::set_move_callback(cr<Item_callback> on_move) { _impl->_on_move = on_move; }

cr<std::vector<Shared<Menu_item>>> Menu::items() const { return _impl->_items; }
