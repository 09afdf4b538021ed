/*
 * Renders each text into a small image of its own, derives the outline from it and blends both
 * onto the canvas, outline first. The checkerboard depends on the global frame counter, so the
 * squares that take the source swap whenever its parity changes.
 */
#include "game/hud/hud-text.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/timing.hpp"
#include "game/util/difficulty.hpp"

namespace {

// d = table[v, d], v being the source pixel on the frame's squares of the checkerboard and d
// itself on the others.
void blend_checkered(Image& dst, cr<Image> src, Vec pos, cr<Color_table> table) {
  pos = vec_floor(pos);
  // The part of src that falls inside dst, in source coordinates; the loops need no bounds checks
  // because of it.
  const Rect bound = insert_bound(dst.w, dst.h, pos, src.w, src.h);
  if (bound.w == 0 || bound.h == 0)
    return;
  const int left = static_cast<int>(bound.x), top = static_cast<int>(bound.y);
  const int to_x = static_cast<int>(pos.x), to_y = static_cast<int>(pos.y);
  for (int r = top; r < top + static_cast<int>(bound.h); ++r) {
    const Pal8* in = src.row(r);
    Pal8* out = dst.row(to_y + r);
    for (int c = left; c < left + static_cast<int>(bound.w); ++c) {
      // In frame 10 the source pixel at column 3, row 4 sums to 17, which is odd, so the canvas
      // pixel is paired with itself.
      const bool source_square =
          (static_cast<std::uint32_t>(c + r) + graphic::frame_count) % 2 == 0;
      Pal8& d = out[to_x + c];
      d = pair_lookup(table, source_square ? in[c] : d, d);
    }
  }
}

} // namespace

void draw_hud_text(Image& dst, cr<utf32> text, Vec pos) {
  const Font_base& font = loaded_font(graphic::font);
  const Veci size = font.text_size(text);
  // One spare pixel on each side gives the outline room to grow around the letters.
  Image letters(size.x + 2, size.y + 2, Pal8::black);
  font.draw(letters, {1, 1}, text, blend_past);

  // A copy, because the untouched letters are still needed for the second pass.
  Image outline = letters;
  apply_invert(outline);
  expand_black(outline);

  // Has to precede the letters, or the outline's blend would run over them.
  blend_checkered(dst, outline, pos, table_min);
  if (ryx::difficulty == ryx::difficulty_easy)
    blend_checkered(dst, letters, pos, table_max);
  else
    insert_max(dst, letters, pos);
}

void draw_hud_texts(Image& dst, cr<std::vector<Hud_text>> texts) {
  for (cr<Hud_text> text : texts)
    draw_hud_text(dst, text.text, text.pos);
}
