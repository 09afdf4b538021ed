/*
 * Builds the switch's text and the two number texts that Menu_number_item::to_text() picks by
 * overload.
 */
#include "game/menu/item/value-items.hpp"

#include "engine/locale.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

Menu_bool_item::Menu_bool_item(cr<utf32> name, cr<std::function<bool()>> get_value,
                               cr<std::function<void(bool)>> set_value, cr<utf32> desc)
    : _name(name), _desc(desc), _get_value(get_value), _set_value(set_value) {}

// Delegates to the getter and setter form with two lambdas that refer to the caller's flag, so a
// toggle writes straight into it.
Menu_bool_item::Menu_bool_item(cr<utf32> name, bool& value, cr<utf32> desc)
    : Menu_bool_item(
          name, [&value] { return value; }, [&value](bool on) { value = on; }, desc) {}

utf32 Menu_bool_item::to_text() const {
  return _name + U" : " + get_locale_str(_get_value() ? "common.on" : "common.off");
}

utf32 menu_value_text(int value) { return int_to_utf32(value); }

// 0.25 shows as "0.250".
utf32 menu_value_text(double value) { return to_utf32(to_str_fixed(value, 3)); }
