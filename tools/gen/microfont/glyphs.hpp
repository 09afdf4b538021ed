// The pictures of the bitmap font: 5 × 9 pixels, capitals on rows 0-6, descenders below.
#pragma once

#include "util/types.hpp"

inline constexpr int glyph_w = 5, glyph_h = 9;

// Rows joined by '|', top first, '#' for ink; missing rows are blank. Empty for no picture.
Str glyph_rows(int code);

// Shown for every character without a picture of its own.
inline constexpr int missing_glyph = 127;
