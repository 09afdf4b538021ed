// A pixel: an index into the 256-entry palette.
// 0..222 is a grey ramp, 223..254 a red ramp, 255 white.
#pragma once

#include <algorithm>
#include <array>

#include "util/types.hpp"

struct Pal8 {
  static constexpr std::uint8_t black = 0;
  static constexpr std::uint8_t grey_end = 222;
  static constexpr std::uint8_t red_start = 223;
  static constexpr std::uint8_t red_end = 254;
  static constexpr std::uint8_t white = 255;
  static constexpr int red_steps = red_end - red_start;

  std::uint8_t val = 0;

  constexpr Pal8() = default;
  constexpr Pal8(int index) : val(static_cast<std::uint8_t>(index)) {} // keeps the low byte
  constexpr operator std::uint8_t() const { return val; }

  constexpr bool is_red() const { return val >= red_start && val <= red_end; }

  // The darkest index of either ramp.
  constexpr bool is_black() const { return val == black || val == red_start; }

  // The brightness within the pixel's ramp, in [0, 1].
  constexpr real to_real() const;

  // The index of a brightness; values outside [0, 1] give the ends of the ramp.
  static constexpr Pal8 from_real(real x, bool red = false) {
    if (x >= 1)
      return red ? red_end : white;
    if (!(x > 0))
      return red ? red_start : black;
    return red ? red_start + static_cast<int>(x * red_steps) : static_cast<int>(x * grey_end);
  }
};

inline constexpr std::array<real, 256> pal8_brightness = [] {
  std::array<real, 256> table{};
  for (int i = 0; i <= Pal8::grey_end; ++i)
    table[i] = static_cast<real>(i) / Pal8::grey_end;
  for (int i = 0; i <= Pal8::red_steps; ++i)
    table[Pal8::red_start + i] = static_cast<real>(i) / Pal8::red_steps;
  table[Pal8::white] = 1;
  return table;
}();

constexpr real Pal8::to_real() const { return pal8_brightness[val]; }

// A brightness back into the ramp of the reference index `ramp`: the red ramp spans its 32
// indices with a step of 1/254 (so it saturates early), the grey ramp ends in white. Values at
// or below 0, and NaN, give the dark end.
constexpr Pal8 pal8_from_brightness(real x, Pal8 ramp) {
  if (ramp.is_red()) {
    if (x >= 1)
      return Pal8::red_end;
    if (!(x > 0))
      return Pal8::red_start;
    return std::min(Pal8::red_start + static_cast<int>(x * 254.0f), int{Pal8::red_end});
  }
  if (x >= 1)
    return Pal8::white;
  if (!(x > 0))
    return Pal8::black;
  return static_cast<int>(x * static_cast<real>(Pal8::grey_end));
}

// Mixes the pixel being drawn into the one under it. Most blends ignore `optional`.
using blend_pf = Pal8 (*)(Pal8 in, Pal8 bg, int optional);
