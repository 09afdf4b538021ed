// Marsaglia's xorshift128, for users that need a private, repeatable sequence.
#pragma once

#include <cstdint>

struct Xorshift128 {
  std::uint32_t s0{}, s1{}, s2{}, s3{}; // newest first; must not all be 0

  // From the words in the published order x, y, z, w (x the oldest).
  static constexpr Xorshift128 from_xyzw(std::uint32_t x, std::uint32_t y, std::uint32_t z,
                                         std::uint32_t w) {
    return {w, z, y, x};
  }

  constexpr std::uint32_t next() {
    const std::uint32_t t = s3 ^ (s3 << 11);
    *this = {s0 ^ (s0 >> 19) ^ t ^ (t >> 8), s0, s1, s2};
    return s0;
  }
};
