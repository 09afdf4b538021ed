// True-colour pictures as image files hold them, and their decoding and encoding through stb.
#pragma once

#include <optional>

#include "util/math/vec.hpp"

struct Bitmap {
  static constexpr int rgb = 3;
  static constexpr int rgba = 4;

  int w = 0;
  int h = 0;
  int channels = rgb;
  Bytes bytes; // row by row, `channels` bytes to a pixel

  Bitmap(int w, int h, int channels)
      : w(w), h(h), channels(channels), bytes(std::size_t{1} * w * h * channels) {}

  std::uint8_t* pixel(std::size_t index) { return &bytes[index * channels]; }
  const std::uint8_t* pixel(std::size_t index) const { return &bytes[index * channels]; }
};

// What an image file says about itself; all 0 when it is not one.
struct Bitmap_header {
  int w = 0;
  int h = 0;
  int channels = 0;
};
Bitmap_header read_bitmap_header(cr<Bytes> file);

// Decodes to the asked channel count, whatever the file stores; nothing when it is not an image.
std::optional<Bitmap> decode_bitmap(cr<Bytes> file, int channels);

// No bytes when encoding fails.
Bytes encode_png(cr<Bitmap> bitmap);
