/*
 * Gathers words into a line, moves the line to the output when the next word would reach the box
 * width, and draws the whole output in one call at the end.
 */
#include "engine/graphic/font/text-wrap.hpp"

#include "engine/graphic/image/blend.hpp"
#include "util/text.hpp"

void draw_text_wrapped(Image& dst, cr<utf32> text, cr<Font_base> font, cr<Rect> rect, Veci offset) {
  if (text.empty() || (rect.w == 0 && rect.h == 0))
    return;
  const auto available_w = static_cast<int>(rect.w - static_cast<real>(std::abs(offset.x)));
  const auto available_h = static_cast<int>(rect.h - static_cast<real>(std::abs(offset.y)));
  if (available_w < 1 || available_h < 1)
    return;

  utf32 output, line;
  for (cr<utf32> word : split_nonempty(text, U' ')) {
    if (font.text_width(line + word) >= available_w) {
      output += line + U'\n';
      line.clear();
    }
    if (font.text_height(output) >= available_h) {
      // Output that is not empty ends in a line break here; removing it puts the dots on the last
      // line.
      if (!output.empty())
        output.pop_back();
      output += U"...";
      line.clear();
      break;
    }
    line += word;
    line += U' ';
  }
  output += line;
  font.draw(dst, Veci(Vec(offset) + rect.pos()), output, blend_past, 0);
}
