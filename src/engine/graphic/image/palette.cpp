/*
 * Translates between palette indices and colours in both directions. The built-in table is
 * computed at compile time and serves index lookups as well as the nearest-colour search. A
 * palette file goes through load_palette into a Palette, and set_loaded_palette then flattens it
 * into graphic::loaded_palette and points graphic::pal8_converter at it. Until that happens the
 * converter uses the built-in table.
 */
#include "engine/graphic/image/palette.hpp"

#include <ranges>
#include <unordered_map>

#include "engine/graphic/image/bitmap.hpp"
#include "util/error.hpp"
#include "util/text.hpp"

namespace {

constexpr std::array<Rgb24, palette_size> built_in = [] {
  constexpr std::uint8_t reds[]{8,   16,  24,  30,  36,  40,  45,  51,  57,  64,  70,
                                77,  84,  92,  99,  107, 115, 123, 131, 139, 148, 157,
                                166, 175, 185, 194, 204, 214, 224, 234, 245, 255};
  std::array<Rgb24, palette_size> colors{};
  for (int i = 0; i <= Pal8::grey_end; ++i) {
    // Adding 0.5 rounds to the nearest value: index 111 gives 127.5 and is stored as 128.
    const auto grey = static_cast<std::uint8_t>(i * 255.0 / Pal8::grey_end + 0.5);
    colors[i] = {grey, grey, grey};
  }
  for (int i = 0; i <= Pal8::red_steps; ++i)
    colors[Pal8::red_start + i] = {reds[i], 0, 0};
  colors[Pal8::white] = {255, 255, 255};
  return colors;
}();

// Weighted by how much each channel matters to the eye.
int distance(Rgb24 a, Rgb24 b) {
  const int red = a.r - b.r, green = a.g - b.g, blue = a.b - b.b;
  return 304 * red * red + 600 * green * green + 117 * blue * blue;
}

Pal8 nearest_index(Rgb24 color) {
  // The first of equally near entries wins. Indices 222 and 255 are both pure white, so 255 is
  // never the answer.
  const auto nearest = std::ranges::min_element(
      built_in, {}, [color](Rgb24 entry) { return distance(entry, color); });
  return static_cast<int>(nearest - built_in.begin());
}

std::uint8_t to_byte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(255 * channel, 0.f, 255.f));
}

} // namespace

Rgb24 pal8_to_rgb24(Pal8 index) { return built_in[index]; }

Pal8 rgb24_to_pal8(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  static std::unordered_map<std::uint32_t, Pal8> memo;
  // The three bytes make a distinct key for each colour. A new entry holds index 0 until the
  // search fills it, so only is_new tells it from a known black.
  const auto [entry, is_new] = memo.try_emplace(r | g << 8 | b << 16);
  if (is_new)
    entry->second = nearest_index({r, g, b});
  return entry->second;
}

Rgb24 loaded_pal8_to_rgb24(Pal8 index) {
  // With 768 floats present, every 8-bit index has its three channels.
  if (graphic::loaded_palette.size() < 3 * palette_size)
    return pal8_to_rgb24(index);
  const float* rgb = &graphic::loaded_palette[3 * index];
  return {to_byte(rgb[0]), to_byte(rgb[1]), to_byte(rgb[2])};
}

Palette load_palette(cr<File> file) {
  if (file.data.empty())
    throw ryx::Error("файл палитр пуст");
  const auto bitmap = decode_bitmap(file.data, Bitmap::rgb);
  if (!bitmap)
    throw ryx::Error("_data_to_image: image data is not decoded");
  // The loop below reads 256 pixels in a row, so a narrower picture would run past its first row.
  if (bitmap->w < palette_size)
    throw ryx::Error("ширина картинки с палитрой должна быть >= 256 (" + in_quotes(file.path()) +
                     ")");
  Palette palette;
  for (int i = 0; i < palette_size; ++i) {
    const std::uint8_t* rgb = bitmap->pixel(i);
    palette.push_back({rgb[0], rgb[1], rgb[2]});
  }
  return palette;
}

void set_loaded_palette(cr<Palette> palette) {
  // Checked before the clear, so a short palette throws and leaves the current one in place.
  check_palette_size(palette);
  graphic::loaded_palette.clear();
  for (const auto [r, g, b] : palette)
    for (const std::uint8_t channel : {r, g, b})
      graphic::loaded_palette.push_back(static_cast<float>(channel * (1.0 / 255)));
  graphic::pal8_converter = loaded_pal8_to_rgb24;
}

void check_palette_size(cr<Palette> palette) {
  if (palette.size() < palette_size)
    throw ryx::Error("< 256 colors in palette file (" + std::to_string(palette.size()) + ")");
}
