/*
 * Converts text one character at a time, building each code point from six-bit groups and
 * splitting it the same way. The two byte-wise functions at the end bypass that coding.
 */
#include "util/unicode.hpp"

#include <algorithm>
#include <bit>

#include "util/error.hpp"

namespace {

constexpr char32_t max_code_point = 0x10FFFF;

bool is_surrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

} // namespace

bool is_scalar_value(char32_t code) { return code <= max_code_point && !is_surrogate(code); }

utf32 utf8_to_32(cr<Str> text) {
  utf32 result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    // The leading ones of the first byte count the bytes of the sequence; ASCII has none.
    const int ones = std::countl_one(lead);
    // The lead byte counts itself, so 0xE2 with three ones has a tail of two. A lone continuation
    // byte has exactly one and is refused below.
    const std::size_t tail = ones == 0 ? 0 : ones - 1;
    if (ones == 1 || ones > 4 || tail > text.size() - at)
      throw ryx::Error("Invalid UTF-8 sequence");

    // Drops the length marks: 0xE2 has three ones, the mask is 0x0F and 2 remains.
    char32_t code = lead & (0x7F >> ones);
    for (std::size_t i = 0; i < tail; ++i)
      code = code << 6 | (text[at++] & 0x3F);
    if (is_surrogate(code) || code > max_code_point)
      throw ryx::Error("Invalid Unicode code point");
    result += code;
  }
  return result;
}

Str utf32_to_8(cr<utf32> text) {
  Str result;
  result.reserve(text.size());
  for (const char32_t code : text) {
    if (code > max_code_point)
      throw ryx::Error("invalid character");
    constexpr std::uint8_t lead_marks[]{0x00, 0xC0, 0xE0, 0xF0};
    // One more byte for each limit reached: U+20AC passes two, so tail is 2 and the bytes are E2
    // 82 AC.
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(lead_marks[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
      result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return result;
}

utf32 to_utf32(cr<Str> text) { return utf32(text.begin(), text.end()); }

Str to_bytes(cr<utf32> text) {
  Str bytes(text.size(), '\0');
  std::ranges::transform(text, bytes.begin(), [](char32_t c) { return char(c & 0xFF); });
  return bytes;
}
