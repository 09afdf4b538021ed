// A bitmap font of 128 ASCII glyphs of one size, cut from an image that a JSON file describes:
//   {"glyph": {"w", "h", "space_w", "space_h"}, "glyphs_file": resource of the image,
//    "grid": {"w": columns, "h": rows, "space": pixels between cells}}
// The cells run down the columns, then across. Ink is what table_inv_safe maps to opaque.
#pragma once

#include <array>

#include "engine/graphic/font/font-base.hpp"
#include "engine/graphic/sprite/sprite.hpp"

class Microfont_mono : public Font_base {
public:
  static constexpr std::size_t glyph_count = 128;
  static constexpr std::size_t max_drawn = 7999;
  static constexpr int max_metric = 256; // pixels, the largest glyph side, gap and grid space

  // Reads the description from the resources. Throws ryx::Error naming it for a missing or badly
  // typed key, a metric out of its bounds or a grid of more than 128 cells.
  explicit Microfont_mono(cr<Str> description);

  int text_width(cr<utf32> text) const override;
  // Characters above 127 draw glyph 127.
  void draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional = 0) const override;
  bool is_mono() const override { return true; }

private:
  struct Glyph {
    Veci offset;
    Sprite sprite;
  };
  std::array<Glyph, glyph_count> _glyphs; // the grid may leave some empty
};
