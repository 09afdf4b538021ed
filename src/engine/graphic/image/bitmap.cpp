/*
 * Reads, checks, decodes and encodes image files through the stb libraries. decode_bitmap starts
 * with bitmap_refusal, which goes from the file length to the header and then to PNG damage, so no
 * pixels are decoded for a refused file.
 */
#include "engine/graphic/image/bitmap.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/image/png-check.hpp"

Bitmap_header read_bitmap_header(cr<Bytes> file) {
  Bitmap_header header;
  if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &header.w, &header.h,
                             &header.channels))
    return {};
  return header;
}

std::optional<Bitmap_refusal> bitmap_refusal(cr<Bytes> file) {
  // stb takes the length as an int, so this must come before the cast in read_bitmap_header.
  if (file.size() > std::size_t{INT_MAX})
    return Bitmap_refusal{Bitmap_refusal::too_large, "the file is too large"};
  const Bitmap_header header = read_bitmap_header(file);
  // A zero width is how read_bitmap_header reports a header it could not read.
  if (header.w == 0)
    return Bitmap_refusal{Bitmap_refusal::not_an_image, "no image header"};
  // Top-down BMPs have h < 0.
  const std::int64_t w = header.w, h = std::abs(std::int64_t{header.h});
  // Both limits apply: 4096 x 4096 is exactly the allowed pixel count, and one more row is
  // refused.
  if (std::max(w, h) > Image::max_side || w * h > max_bitmap_pixels)
    return Bitmap_refusal{
        Bitmap_refusal::too_large,
        "image is too large (" + std::to_string(header.w) + "x" + std::to_string(header.h) + ")"};
  if (const auto damage = is_png(file) ? png_damage(file) : std::nullopt)
    return Bitmap_refusal{Bitmap_refusal::damaged, *damage};
  return std::nullopt;
}

std::optional<Bitmap> decode_bitmap(cr<Bytes> file, int channels) {
  if (bitmap_refusal(file))
    return {};
  int w = 0, h = 0, stored_channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &stored_channels,
                            channels),
      stbi_image_free);
  if (!pixels)
    return {};
  // stb has already converted the pixels to the asked channel count, so the size follows
  // `channels`, not stored_channels.
  Bitmap bitmap(w, h, channels);
  std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.data());
  return bitmap;
}

Bytes encode_png(cr<Bitmap> bitmap) {
  Bytes png;
  // The lambda captures nothing, so that it converts to the plain function pointer stb wants; the
  // output reaches it through the context.
  const auto append = [](void* context, void* data, int size) {
    auto& dst = *static_cast<Bytes*>(context);
    const auto* src = static_cast<const std::uint8_t*>(data);
    dst.insert(dst.end(), src, src + size);
  };
  stbi_write_png_to_func(append, &png, bitmap.w, bitmap.h, bitmap.channels, bitmap.bytes.data(),
                         bitmap.w * bitmap.channels);
  return png;
}
