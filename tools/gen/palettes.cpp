// The palette images: the built-in palette, moods that recolour its two ramps, and the zebra
// palette of the epilepsy mode.
#include <cmath>

#include "devkit/tool.hpp"
#include "engine/graphic/image/palette.hpp"

namespace {

using Gradient = std::vector<std::uint32_t>; // evenly spaced 0xRRGGBB stops

struct Mood {
  Cstr name;
  Gradient main;   // replaces the grey ramp; its last stop is white
  Gradient accent; // replaces the red ramp, the colour of danger
};

const Mood moods[]{
    {"warm", {0x0d0508, 0x5a2218, 0xc9702a, 0xf7c878, 0xfff8e6}, {0x10030f, 0x8e0f5e, 0xff3fa0}},
    {"cold", {0x02040f, 0x14305c, 0x3f82b8, 0x9fd8ec, 0xf4fdff}, {0x0c0406, 0x9c3a12, 0xffa032}},
    {"green phosphor", {0x000600, 0x06501a, 0x1fc846, 0xd2ffd8}, {0x070500, 0x7c5a00, 0xffc400}},
    {"sepia", {0x0e0905, 0x53391f, 0xa9865a, 0xfcf0d6}, {0x120503, 0x74200f, 0xd9452a}},
    {"dusk", {0x07030f, 0x35195c, 0x8f4a9e, 0xeda0b4, 0xfff3ea}, {0x02080a, 0x0a7570, 0x2cffd9}},
    {"high contrast",
     {0x000000, 0x101010, 0x808080, 0xf4f4f4, 0xffffff},
     {0x000000, 0xc00000, 0xff0000, 0xff3030}},
};

Rgb24 sample(cr<Gradient> stops, real position) {
  const real scaled = position * static_cast<real>(stops.size() - 1);
  const std::size_t from = std::min(static_cast<std::size_t>(scaled), stops.size() - 2);
  const auto channel = [&](int shift) {
    const real a = stops[from] >> shift & 0xFF, b = stops[from + 1] >> shift & 0xFF;
    return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, scaled - from)));
  };
  return {channel(16), channel(8), channel(0)};
}

// Bands across each ramp: black and white along the grey one, black and red along the red one.
Rgb24 zebra(Pal8 index) {
  constexpr int grey_band = 8, red_band = 4;
  if (index == Pal8::white)
    return {255, 255, 255};
  if (index.is_red())
    return (index - Pal8::red_start) / red_band % 2 == 0 ? Rgb24{} : Rgb24{255, 0, 0};
  return index / grey_band % 2 == 0 ? Rgb24{} : Rgb24{255, 255, 255};
}

void write_palette(cr<Str> path, cr<std::function<Rgb24(Pal8)>> color_of) {
  Bitmap strip(palette_size, 1, Bitmap::rgb);
  for (int index = 0; index < palette_size; ++index) {
    const auto [r, g, b] = color_of(index);
    std::ranges::copy(std::array{r, g, b}, strip.pixel(index));
  }
  write_png(path, strip);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    write_palette(root + graphic::default_palette_file, pal8_to_rgb24);
    for (cr<Mood> mood : moods)
      write_palette(root + graphic::palette_dir + mood.name + ".png", [&](Pal8 index) {
        return sample(index.is_red() ? mood.accent : mood.main, index.to_real());
      });
    write_palette(root + graphic::palette_dir + "zebura.png", zebra);
  });
}
