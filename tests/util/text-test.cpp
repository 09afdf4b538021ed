/*
 * Pins the exact behaviour of the text helpers, including results that a strict converter would
 * reject. The Unicode tests cover UTF-8 in both directions and the byte-wise conversions, the
 * Number_text tests cover formatting and lenient parsing, and the Text tests cover deletion, case
 * and splitting. Broken input is checked by the message of the error it raises, through error_of.
 */
#include "util/text.hpp"

#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

namespace {

TEST(Unicode, round_trips_every_sequence_length) {
  // The length is given because the text holds a zero byte, where a plain literal would end. The
  // characters take 1 + 1 + 2 + 3 + 4 = 11 bytes.
  const Str text("a\0П語\xF4\x8F\xBF\xBF", 11);
  const utf32 wide{U'a', 0, U'П', U'語', 0x10FFFF};
  EXPECT_EQ(utf8_to_32(text), wide);
  EXPECT_EQ(utf32_to_8(wide), text);
  EXPECT_EQ(utf8_to_32(""), U"");
}

TEST(Unicode, rejects_broken_text) {
  // The first two texts stop inside a sequence, the next two begin with a byte that cannot lead
  // one. The last two are well formed but decode to 0xD800, a surrogate, and 0x110000, one past
  // the last code point.
  const std::pair<Str, Str> cases[]{
      {"\xD0", "Invalid UTF-8 sequence"},
      {"a\xE8\xAA", "Invalid UTF-8 sequence"},
      {"\x80", "Invalid UTF-8 sequence"},
      {"\xF8\x80\x80\x80\x80", "Invalid UTF-8 sequence"},
      {"\xED\xA0\x80", "Invalid Unicode code point"},
      {"\xF4\x90\x80\x80", "Invalid Unicode code point"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_EQ(error_of([&text = text] { utf8_to_32(text); }), message);
  EXPECT_EQ(error_of([] { utf32_to_8({0x110000}); }), "invalid character");
}

TEST(Unicode, takes_trailing_bytes_on_trust_and_widens_with_sign) {
  // 0x41 is no continuation byte, yet its low six bits are used: 0x03 << 6 | 0x01 gives 0xC1.
  EXPECT_EQ(utf8_to_32("\xC3\x41"), U"\u00C1");
  // to_utf32 widens bytes without decoding. The expected value relies on a signed char, where 0xC3
  // is -61 and widens to 0xFFFFFFC3.
  EXPECT_EQ(to_utf32("a\xC3"), (utf32{U'a', 0xFFFFFFC3}));
}

TEST(Unicode, to_bytes_keeps_the_low_byte_of_every_code_point) {
  EXPECT_EQ(to_bytes(U"help 2"), "help 2");
  // U+0109 becomes 0x09 and U+20AC becomes 0xAC, so the conversion loses data above 0xFF.
  EXPECT_EQ(to_bytes(U"aĉ€"), "a\x09\xAC");
  // Taking the low byte undoes the sign extension, so any byte survives the way through to_utf32
  // and back.
  EXPECT_EQ(to_bytes(to_utf32("x\xC3")), "x\xC3");
}

// The lenient forms are kept on purpose; a surrogate is encoded, and the decoder refuses it.
TEST(Unicode, keeps_the_lenient_forms_of_the_stored_inputs) {
  EXPECT_EQ(utf8_to_32(bad_input_text("utf8/accepts-bad-continuation.bin")), U"\u00C1");
  EXPECT_EQ(utf8_to_32(bad_input_text("utf8/accepts-overlong-3byte.bin")), U"/");
  EXPECT_EQ(utf8_to_32(bad_input_text("utf8/accepts-overlong-slash.bin")), U"/");
  const Bytes unit = bad_input("utf8/utf32-surrogate-encoded.bin");
  // The four bytes are put together with the lowest first, whatever the byte order of the host.
  const char32_t surrogate = unit[0] | unit[1] << 8 | unit[2] << 16 | unit[3] << 24;
  EXPECT_EQ(surrogate, 0xDFFFu);
  const Str encoded = utf32_to_8({surrogate});
  EXPECT_EQ(encoded, "\xED\xBF\xBF");
  EXPECT_EQ(error_of([&] { utf8_to_32(encoded); }), "Invalid Unicode code point");
  EXPECT_FALSE(is_scalar_value(surrogate));
  EXPECT_FALSE(is_scalar_value(0x110000));
  EXPECT_TRUE(is_scalar_value(0x10FFFF));
}

TEST(Number_text, formats) {
  EXPECT_EQ(int_to_utf32(-12), U"-12");
  EXPECT_EQ(uint_to_utf32(4294967295u), U"4294967295");
  EXPECT_EQ(float_to_utf32(0.1f, 3), U"0.100");
  EXPECT_EQ(to_str_fixed(2.7, 0), "3");
  // The shortest digits that read back as the same double are expected, not a fixed precision.
  EXPECT_EQ(real_to_str(0.1), "0.1");
  EXPECT_EQ(real_to_str(100), "100");
  EXPECT_EQ(real_to_str(1e21), "1e+21");
  EXPECT_EQ(real_to_str(-2.2250738585072014e-308), "-2.2250738585072014e-308");
}

TEST(Number_text, parses_the_leading_number_and_saturates) {
  const std::pair<Str, int> ints[]{{"  42", 42}, {"12abc", 12}, {"3.9", 3},
                                   {"x", 0},     {"", 0},       {"99999999999", 2147483647}};
  for (const auto& [text, value] : ints)
    EXPECT_EQ(str_to_int(text), value) << text;
  // A negative number wraps round in the unsigned parser instead of saturating at 0.
  EXPECT_EQ(str_to_uint("-1"), 4294967295u);
  EXPECT_EQ(str_to_real("0.021x"), 0.021);
  // Out of range gives the lowest finite double, not minus infinity.
  EXPECT_EQ(str_to_real("-1e999"), std::numeric_limits<double>::lowest());
  EXPECT_EQ(str_to_uint16("65535"), 65535u);
  // Cutting 70000 to 16 bits would give 4464, so this tells saturation from truncation.
  EXPECT_EQ(str_to_uint16("70000"), 65535u);
  EXPECT_EQ(str_to_uint16("7u"), 7u);
  EXPECT_EQ(str_to_int64("-5"), -5);
  EXPECT_EQ(str_to_int64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(str_to_int64("-99999999999999999999"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(str_to_float("2.5x"), 2.5f);
  EXPECT_EQ(str_to_float("1e39"), std::numeric_limits<float>::max());
  EXPECT_EQ(str_to_float("r"), 0.0f);
}

TEST(Text, delete_all_removes_what_a_removal_joins) {
  // In "aabb" the removal of the inner "ab" joins a new "ab", which must go too. An empty pattern
  // has to leave the text alone.
  const std::array<Str, 3> cases[]{{"./a/./b", "./", "a/b"}, {"aabb", "ab", ""}, {"ab", "", "ab"}};
  // The bindings are a copy, as delete_all changes its text in place.
  for (auto [text, pattern, left] : cases) {
    delete_all(text, pattern);
    EXPECT_EQ(text, left);
  }
}

TEST(Text, changes_the_case_of_ascii_only) {
  // '@' and '[' are the neighbours of A to Z, as '`' and '{' are of a to z, so a range one too
  // wide fails here.
  EXPECT_EQ(str_tolower("AZ@[Я"), "az@[Я");
  EXPECT_EQ(str_toupper("az`{я\xff"), "AZ`{я\xff");
}

TEST(Text, splits_at_a_separator_dropping_empty_pieces) {
  // Only the given separator splits, so the tab stays in its piece.
  EXPECT_EQ(split_nonempty(Str("  a b\t  cd "), ' '), (Strs{"a", "b\t", "cd"}));
  EXPECT_EQ(split_nonempty(Str("   "), ' '), Strs{});
  EXPECT_EQ(split_nonempty(utf32(U"слово  два"), U' '), (std::vector<utf32>{U"слово", U"два"}));
}

} // namespace
