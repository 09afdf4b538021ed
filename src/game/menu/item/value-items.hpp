// Menu lines bound to one setting through a getter and a setter: a switch, an integer and a real.
// The setters own any limits; the items never clamp.
#pragma once

#include <functional>

#include "game/menu/item/menu-item.hpp"

// Every key toggles it.
class Menu_bool_item : public Menu_item {
public:
  Menu_bool_item(cr<utf32> name, cr<std::function<bool()>> get_value,
                 cr<std::function<void(bool)>> set_value, cr<utf32> desc = {});
  // Over a flag that is stored as it is; the flag must outlive the item.
  Menu_bool_item(cr<utf32> name, bool& value, cr<utf32> desc = {});

  void enable() override { toggle(); }
  void plus() override { toggle(); }
  void minus() override { toggle(); }
  utf32 to_text() const override; // name : on/off
  utf32 get_description() const override { return _desc; }

private:
  utf32 _name;
  utf32 _desc;
  std::function<bool()> _get_value;
  std::function<void(bool)> _set_value;

  void toggle() { _set_value(!_get_value()); }
};

// Decimal digits; a real with three of them after the point.
utf32 menu_value_text(int value);
utf32 menu_value_text(double value);

// Enable and right add the step, left subtracts it.
template <class T>
class Menu_number_item : public Menu_item {
public:
  Menu_number_item(cr<utf32> name, cr<std::function<T()>> get_value,
                   cr<std::function<void(T)>> set_value, T step, cr<utf32> desc = {})
      : _name(name), _desc(desc), _get_value(get_value), _set_value(set_value), _step(step) {}

  void enable() override { _set_value(_get_value() + _step); }
  void plus() override { _set_value(_get_value() + _step); }
  void minus() override { _set_value(_get_value() - _step); }
  utf32 to_text() const override { return _name + U" : " + menu_value_text(_get_value()); }
  utf32 get_description() const override { return _desc; }

private:
  utf32 _name;
  utf32 _desc;
  std::function<T()> _get_value;
  std::function<void(T)> _set_value;
  T _step;
};

using Menu_int_item = Menu_number_item<int>;
using Menu_double_item = Menu_number_item<double>;
