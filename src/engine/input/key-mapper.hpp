// Which keyboard scancode each game key is bound to, and the name shown for it.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/input/keycode.hpp"
#include "engine/input/keys-info.hpp"

namespace ryx {
// Names the keys that have no name of their own; "" when the system has none either.
// The window installs it.
inline std::function<Str(int scancode)> system_key_name;
} // namespace ryx

class Key_mapper {
public:
  struct Binding {
    utf32 name;
    int scancode = 0;
  };

  // Replaces the key's binding. A key past the last keycode throws std::out_of_range.
  void bind(ryx::keycode key, int scancode);

  Keys_info list() const;

  // Runs the action for every key bound to the scancode.
  void for_each_key_of(int scancode, const std::function<void(ryx::keycode)>& action) const;

private:
  std::array<std::optional<Binding>, ryx::keycode_count> _bindings;
};

namespace ryx {
// Binds every key but `none` to its default.
void default_key_bindings(Key_mapper& mapper);
} // namespace ryx
