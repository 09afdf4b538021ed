// The game's virtual keys; the key mapper binds each to a physical one.
#pragma once

#include <cstddef>

namespace ryx {

enum class keycode {
  none,
  up,
  down,
  left,
  right,
  focus,
  shoot,
  bomb,
  mode,
  escape,
  enable,
  f5,
  f4,
  debug,
  console,
  text_delete,
  fps,
  fulscrn,
  screenshot,
};

inline constexpr std::size_t keycode_count = static_cast<std::size_t>(keycode::screenshot) + 1;

} // namespace ryx
