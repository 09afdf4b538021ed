// Conversion between UTF-8 sources and the UTF-32 text shown to the player.
#pragma once

#include "util/types.hpp"

// Both throw ryx::Error on text that cannot be converted.
utf32 utf8_to_32(cr<Str> text);
Str utf32_to_8(cr<utf32> text);

// Widens byte by byte without decoding; for ASCII only.
utf32 to_utf32(cr<Str> text);
