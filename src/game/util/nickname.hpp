// The player's nickname and its file: the UTF-32 code units in little-endian order, nothing else.
#pragma once

#include "util/types.hpp"

namespace ryx {
inline utf32 nickname;
}

// The most of the file that is read or written: 1024 characters fill the nickname scene's screen,
// more is no name.
inline constexpr std::uint64_t max_nickname_units = 1024;
inline constexpr std::uint64_t max_nickname_bytes = 4 * max_nickname_units;

// A missing or unreadable file gives an empty nickname and a warning, a longer one its first
// max_nickname_units and a warning; never throws.
void load_nickname();

// Replaces the file; an empty nickname leaves it alone. Throws ryx::Error.
void save_nickname();
