/*
 * Checks the hash in two steps: first the raw digest from sha256() against known values, then the
 * text form from sha256_hex(), which is not the usual 64-digit one. The digest is spelled out by a
 * helper of this test, so a fault in the text form can't hide one in the hash.
 */
#include "main/app/sha256.hpp"

#include <fmt/format.h>

#include "support/checks.hpp"

namespace {

Bytes bytes_of(cr<Str> text) { return {text.begin(), text.end()}; }

// Two digits for each byte, zeros kept, unlike sha256_hex().
Str full_hex(cr<Bytes> data) {
  Str text;
  for (const std::uint8_t byte : sha256(data))
    text += fmt::format("{:02x}", byte);
  return text;
}

TEST(Sha256, matches_the_standard_test_vectors) {
  // Padding adds at least 9 bytes to a message: 55 + 9 fills one 64-byte block exactly, 56 needs a
  // second, and 119 + 9 fills two.
  const std::pair<Str, Str> vectors[]{
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlm"
       "nopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {Str(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // Lengths around the end of a block, where the padding spills into a second one.
      {Str(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      {Str(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
      {Str(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
      {Str(119, 'x'), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
  };
  for (cr<std::pair<Str, Str>> vector : vectors)
    EXPECT_EQ(full_hex(bytes_of(vector.first)), vector.second) << vector.first.size();
}

TEST(Sha256, the_text_drops_leading_zeros_of_each_byte) {
  // SHA-256("abc") holds the bytes 0x01, 0x03 and 0x00, written "1", "3" and "0".
  const Str text = sha256_hex(bytes_of("abc"));
  // Three of the 32 bytes are below 0x10, so 64 digits shrink to 61.
  EXPECT_EQ(text, "BA7816BF8F1CFEA414140DE5DAE2223B0361A396177A9CB410FF61F2015AD");
  EXPECT_LT(text.size(), 64u);
}

} // namespace
