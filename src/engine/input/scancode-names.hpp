// The names shown to the player for keyboard scancodes (PC set 1, extended keys as 256 + code).
#pragma once

#include <optional>

#include "util/types.hpp"

// Nothing for a scancode that has no name of its own.
std::optional<utf32> scancode_name(int scancode);
