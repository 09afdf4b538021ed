// The difficulty of the current run, chosen before each game and never saved. On easy the HUD's
// bars are not solid.
#pragma once

#include <cstdint>

namespace ryx {
inline constexpr std::uint8_t difficulty_easy = 0;
inline constexpr std::uint8_t difficulty_normal = 1;
inline constexpr std::uint8_t difficulty_hardcore = 2;

inline std::uint8_t difficulty = difficulty_normal;
} // namespace ryx
