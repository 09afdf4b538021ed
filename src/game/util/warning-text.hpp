// A warning that waits for the player: the application shows it in a message box at the end of
// its next update and clears it.
#pragma once

#include "util/types.hpp"

namespace ryx {
inline utf32 warning_text;
}
