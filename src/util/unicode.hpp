// Conversion between UTF-8 sources and the UTF-32 text shown to the player.
#pragma once

#include "util/types.hpp"

// Both throw ryx::Error on text that cannot be converted.
utf32 utf8_to_32(cr<Str> text);
Str utf32_to_8(cr<utf32> text);

// A code point that is no surrogate and at most U+10FFFF: what UTF-8 can encode.
bool is_scalar_value(char32_t code);

// Widens byte by byte without decoding; for ASCII only.
utf32 to_utf32(cr<Str> text);
// The reverse: the low byte of every code point, without encoding; for ASCII only.
Str to_bytes(cr<utf32> text);
