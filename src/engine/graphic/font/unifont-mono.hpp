// The TrueType font with every glyph centred in a cell of fixed width.
#pragma once

#include "engine/graphic/font/unifont.hpp"

class Unifont_mono : public Unifont {
public:
  explicit Unifont_mono(int cell_w) { w = cell_w; }

  bool is_mono() const override { return true; }

protected:
  // Puts the glyph into a transparent cell of w × h; wider glyphs lose their sides.
  Shared<Glyph> _load_glyph(char32_t code) const override;
};
