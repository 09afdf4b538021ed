/*
 * Keeps at most one scancode per key, in slots indexed by the key's number, and finds the keys of
 * a scancode by scanning them. Names are worked out at binding, so listing just copies them.
 */
#include "engine/input/key-mapper.hpp"

#include "engine/input/scancode-names.hpp"
#include "util/unicode.hpp"

namespace {

// Falls back from the built-in name to the system's with the number in brackets, then to the bare
// number; the system hook may be unset.
utf32 name_of(int scancode) {
  if (auto name = scancode_name(scancode))
    return *std::move(name);
  const utf32 number = to_utf32(std::to_string(scancode));
  const Str system_name = ryx::system_key_name ? ryx::system_key_name(scancode) : Str{};
  if (system_name.empty())
    return number;
  return to_utf32(system_name) + U" (" + number + U')';
}

} // namespace

void Key_mapper::bind(ryx::keycode key, int scancode) {
  // A key outside the table throws here; a bound key loses its former scancode.
  auto& binding = _bindings.at(static_cast<std::size_t>(key));
  binding = Binding{name_of(scancode), scancode};
}

Keys_info Key_mapper::list() const {
  Keys_info keys;
  for (std::size_t key = 0; key < _bindings.size(); ++key)
    if (const auto& binding = _bindings[key])
      keys.push_back({static_cast<ryx::keycode>(key), binding->name, binding->scancode});
  return keys;
}

// Several keys may share a scancode, so the scan goes on past a match.
void Key_mapper::for_each_key_of(int scancode,
                                 const std::function<void(ryx::keycode)>& action) const {
  for (std::size_t key = 0; key < _bindings.size(); ++key)
    if (_bindings[key] && _bindings[key]->scancode == scancode)
      action(static_cast<ryx::keycode>(key));
}

namespace ryx {

// Replaces the bindings of the listed keys and leaves the others alone.
void default_key_bindings(Key_mapper& mapper) {
  static constexpr std::pair<keycode, int> defaults[]{
      {keycode::up, 328},    {keycode::down, 336},   {keycode::left, 331},
      {keycode::right, 333}, {keycode::focus, 56},   {keycode::shoot, 31},
      {keycode::bomb, 45},   {keycode::mode, 30},    {keycode::enable, 28},
      {keycode::escape, 1},  {keycode::f5, 63},      {keycode::f4, 62},
      {keycode::debug, 61},  {keycode::console, 41}, {keycode::text_delete, 14},
      {keycode::fps, 59},    {keycode::fulscrn, 87}, {keycode::screenshot, 60},
  };
  for (const auto& [key, scancode] : defaults)
    mapper.bind(key, scancode);
}

} // namespace ryx
