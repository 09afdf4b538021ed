/*
 * Accepts only pictures with their own alpha channel, checking the channel count in the header
 * before decoding, so an RGB file is refused rather than converted.
 */
#include "port/glfw3/window-icon.hpp"

#include "util/error.hpp"

Bitmap decode_window_icon(cr<File> file) {
  const int channels = read_bitmap_header(file.data).channels;
  auto icon = channels == Bitmap::rgba ? decode_bitmap(file.data, Bitmap::rgba) : std::nullopt;
  if (!icon)
    throw ryx::Error("цветовых каналов в изображении " + std::to_string(channels) + ", а нужно 4");
  return std::move(*icon);
}
