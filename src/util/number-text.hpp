// Numbers to decimal text and back, whatever the system locale.
#pragma once

#include "util/types.hpp"

utf32 int_to_utf32(int value);
utf32 uint_to_utf32(std::uint32_t value);
utf32 float_to_utf32(float value, uint precision);

// Exactly `precision` digits after the point.
Str to_str_fixed(double value, uint precision);

// The shortest text that reads back to the same double.
Str real_to_str(double value);

// The parsers read the number at the start of the text and never throw:
// no number gives 0, one out of range gives the nearest limit.
int str_to_int(cr<Str> text);
std::uint32_t str_to_uint(cr<Str> text);
std::uint16_t str_to_uint16(cr<Str> text);
std::int64_t str_to_int64(cr<Str> text);
double str_to_real(cr<Str> text);
float str_to_float(cr<Str> text);
