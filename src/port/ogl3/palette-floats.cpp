/*
 * Produces the palette texture's floats either from a decoded image or, without one, from the
 * index properties of Pal8.
 */
#include "port/ogl3/palette-floats.hpp"

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/palette.hpp"
#include "util/error.hpp"

std::vector<float> load_palette_floats(cr<File> file) {
  const auto bitmap = decode_bitmap(file.data, Bitmap::rgb);
  if (!bitmap)
    throw ryx::Error("image data is not decoded");
  if (bitmap->w < palette_size)
    throw ryx::Error("ширина картинки должна быть не меньше 256");
  Palette colors;
  const std::size_t count = static_cast<std::size_t>(bitmap->w) * bitmap->h;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* rgb = bitmap->pixel(i);
    colors.push_back({rgb[0], rgb[1], rgb[2]});
  }
  // Must precede the return, which reads the global palette that this call sets.
  set_loaded_palette(colors);
  return graphic::loaded_palette;
}

std::vector<float> fallback_palette_floats() {
  std::vector<float> floats;
  for (int i = 0; i < palette_size; ++i) {
    const Pal8 index = i;
    const float level = index.to_real();
    // At level 0.5 a red entry becomes (0.5, 0, 0) and any other (0.5, 0.5, 0.5).
    const bool red = index.is_red();
    floats.insert(floats.end(), {level, red ? 0 : level, red ? 0 : level});
  }
  return floats;
}
