// Colours of the built-in grey and red ramps for generators that paint pictures pixel by pixel,
// with hard transparency, and writing such a picture as a PNG file.
#pragma once

#include <algorithm>
#include <cmath>

#include "devkit/tool.hpp"

struct Ink {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Ink clear_ink{};

inline std::uint8_t ink_level(float level) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.f, 1.f) * 255));
}
inline Ink grey(float level) {
  const std::uint8_t v = ink_level(level);
  return {v, v, v, 255};
}
inline Ink red(float level) { return {ink_level(level), 0, 0, 255}; }

// Paints every pixel at its centre, (x + 0.5, y + 0.5); `paint(x, y)` gives an Ink.
template <class Paint>
void write_painting(cr<Str> path, int w, int h, Paint paint) {
  Bitmap picture(w, h, Bitmap::rgba);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Ink ink = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      std::uint8_t* pixel = picture.pixel(static_cast<std::size_t>(y) * w + x);
      for (const std::uint8_t channel : {ink.r, ink.g, ink.b, ink.a})
        *pixel++ = channel;
    }
  write_png(path, picture);
}
