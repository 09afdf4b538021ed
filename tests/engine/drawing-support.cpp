/*
 * Fills a colour table and draws a picture by arithmetic alone, so a test can compute what each
 * pixel should be.
 */
#include "engine/drawing-support.hpp"

void fill_numeric_alpha_table() {
  table_blend_alpha.resize(level_table_size);
  for (int level = 0; level < 256; ++level)
    for (int bg = 0; bg < 256; ++bg)
      for (int in = 0; in < 256; ++in)
        table_blend_alpha[level << 16 | bg << 8 | in] =
            static_cast<std::uint8_t>((in * level + bg * (255 - level)) / 255);
}

Image test_picture(int w, int h) {
  Image image(w, h);
  // A step right adds 7 + y modulo 256.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image(x, y) = (x * 7 + y * 13 + x * y) % 256;
  return image;
}
