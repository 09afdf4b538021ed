// A TrueType font rasterised glyph by glyph, with proportional spacing.
// Glyphs are sprites made on first use and kept for the font's lifetime.
#pragma once

#include <map>

#include "engine/graphic/font/font-base.hpp"
#include "engine/graphic/sprite/sprite.hpp"
#include "util/file/file.hpp"

struct stbtt_fontinfo;

class Unifont : public Font_base {
public:
  struct Glyph {
    Sprite sprite;
    Veci offset; // added to the pen, whose y is the baseline
  };

  bool one_bit = false; // glyphs are thresholded to two levels, without antialiasing

  Unifont();
  ~Unifont() override;

  // Makes the font usable: `height` pixels a line. Throws ryx::Error when the file is no font.
  void init(cr<File> file, int height, bool one_bit);

  // Null when the code point has no picture, such as a space other than U+0020.
  const Glyph* get_glyph(char32_t code) const;

  int text_width(cr<utf32> text) const override;
  // Draws the first `max_drawn` characters.
  void draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional = 0) const override;
  bool is_mono() const override { return w != 0; }

  static constexpr std::size_t max_drawn = 4999;

protected:
  // Renders the glyph and caches it, replacing an older one; empty when it cannot be made.
  virtual Shared<Glyph> _load_glyph(char32_t code) const;

private:
  mutable std::map<char32_t, Shared<Glyph>> _glyphs;
  float _scale = 0;                  // pixels per font unit
  Shared<stbtt_fontinfo> _font_info; // points into _font_data
  Shared<const Bytes> _font_data;    // shared by the fonts made from the same file
};
