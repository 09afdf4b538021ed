#include "engine/graphic/image/bitmap.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

Bitmap_header read_bitmap_header(cr<Bytes> file) {
  Bitmap_header header;
  if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &header.w, &header.h,
                             &header.channels))
    return {};
  return header;
}

std::optional<Bitmap> decode_bitmap(cr<Bytes> file, int channels) {
  int w = 0, h = 0, stored_channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &stored_channels,
                            channels),
      stbi_image_free);
  if (!pixels)
    return {};
  Bitmap bitmap(w, h, channels);
  std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.data());
  return bitmap;
}

Bytes encode_png(cr<Bitmap> bitmap) {
  Bytes png;
  const auto append = [](void* context, void* data, int size) {
    auto& dst = *static_cast<Bytes*>(context);
    const auto* src = static_cast<const std::uint8_t*>(data);
    dst.insert(dst.end(), src, src + size);
  };
  stbi_write_png_to_func(append, &png, bitmap.w, bitmap.h, bitmap.channels, bitmap.bytes.data(),
                         bitmap.w * bitmap.channels);
  return png;
}
