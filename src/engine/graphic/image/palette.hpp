// The colours behind the indices: the built-in palette, the loaded one and palette files.
#pragma once

#include "engine/graphic/image/pal8.hpp"
#include "util/file/file.hpp"

struct Rgb24 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Rgb24&) const = default;
};

inline constexpr int palette_size = 256;
using Palette = std::vector<Rgb24>;

// The built-in palette, which sprites are decoded against whatever palette is shown.
Rgb24 pal8_to_rgb24(Pal8 index);

// The nearest built-in colour; white gives 222. Memoised, so main thread only.
Pal8 rgb24_to_pal8(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// A colour of graphic::loaded_palette, or the built-in one while none is loaded.
Rgb24 loaded_pal8_to_rgb24(Pal8 index);

// The first 256 pixels of an image file's first row. Throws ryx::Error.
Palette load_palette(cr<File> file);

// Makes the palette the one that saved pictures are coloured with.
// Throws ryx::Error when it has fewer than 256 colours.
void set_loaded_palette(cr<Palette> palette);

// Throws ryx::Error when the palette has fewer than 256 colours.
void check_palette_size(cr<Palette> palette);

namespace graphic {

inline const Str palette_dir = "graphic/images/palettes/";
inline const Str default_palette_file = palette_dir + "default.png";

inline Str palette_file;                  // the resource being shown; empty for the default
inline std::vector<float> loaded_palette; // red, green and blue in [0, 1] for each index
inline Rgb24 (*pal8_converter)(Pal8) = pal8_to_rgb24;

} // namespace graphic
