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

// No picture of more pixels than this is decoded (each side is also limited to Image::max_side).
inline constexpr std::int64_t max_bitmap_pixels = std::int64_t{4096} * 4096;

// Why a file is not decoded; the header is read before any decoding.
struct Bitmap_refusal {
  enum Kind { not_an_image, too_large, damaged } kind;
  Str reason;
};
// Nothing when the file may be decoded.
std::optional<Bitmap_refusal> bitmap_refusal(cr<Bytes> file);

// Decodes to the asked channel count, whatever the file stores; nothing when it is not an image
// or is refused.
std::optional<Bitmap> decode_bitmap(cr<Bytes> file, int channels);

// No bytes when encoding fails.
Bytes encode_png(cr<Bitmap> bitmap);
