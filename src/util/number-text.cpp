/*
 * Turns numbers into text and back; the UTF-32 versions convert the plain text, and the parsers
 * share one stream-based template.
 */
#include "util/number-text.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <sstream>

#include "util/unicode.hpp"

namespace {

template <class T>
T parse(cr<Str> text) {
  std::istringstream stream(text);
  // The classic locale fixes the point as decimal separator and has no digit grouping, so "1,5"
  // reads as 1.
  stream.imbue(std::locale::classic());
  T value{};
  // On failure the stream itself stores 0 or the limit, so its state needs no check; text after
  // the number is ignored.
  stream >> value;
  return value;
}

} // namespace

utf32 int_to_utf32(int value) { return to_utf32(std::to_string(value)); }

utf32 uint_to_utf32(std::uint32_t value) { return to_utf32(std::to_string(value)); }

utf32 float_to_utf32(float value, uint precision) {
  return to_utf32(to_str_fixed(value, precision));
}

Str to_str_fixed(double value, uint precision) { return fmt::format("{:.{}f}", value, precision); }

Str real_to_str(double value) {
  std::array<char, 32> text{}; // the longest double takes 24
  // to_chars writes no terminating zero; the returned end pointer sets the length.
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

int str_to_int(cr<Str> text) { return parse<int>(text); }

std::uint32_t str_to_uint(cr<Str> text) { return parse<std::uint32_t>(text); }

std::uint16_t str_to_uint16(cr<Str> text) { return parse<std::uint16_t>(text); }

std::int64_t str_to_int64(cr<Str> text) { return parse<std::int64_t>(text); }

double str_to_real(cr<Str> text) { return parse<double>(text); }

float str_to_float(cr<Str> text) { return parse<float>(text); }
