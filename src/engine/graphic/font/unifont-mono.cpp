/*
 * Centres each proportional glyph in a fixed w × h cell, transparent around it; a null glyph is
 * passed on.
 */
#include "engine/graphic/font/unifont-mono.hpp"

#include "engine/graphic/util/insert.hpp"

Shared<Unifont::Glyph> Unifont_mono::_load_glyph(char32_t code) const {
  auto glyph = Unifont::_load_glyph(code);
  if (!glyph)
    return glyph;
  Sprite cell(Image(w, h, Pal8::black), Image(w, h, Sprite::transparent));
  // An 8-pixel glyph in an 11-pixel cell starts at x = 1.
  const Vec at((w - glyph->sprite.image.w) / 2, 0);
  insert_fast(cell.image, glyph->sprite.image, at);
  insert_fast(cell.mask, glyph->sprite.mask, at);
  glyph->sprite = std::move(cell);
  return glyph;
}
