#include "engine/graphic/font/text-wrap.hpp"

#include "engine/graphic/image/blend.hpp"

namespace {

std::vector<utf32> words_of(cr<utf32> text) {
  std::vector<utf32> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(U' ', start), text.size());
    if (end > start)
      words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

} // namespace

void draw_text_wrapped(Image& dst, cr<utf32> text, cr<Font_base> font, cr<Rect> rect, Veci offset) {
  if (text.empty() || (rect.w == 0 && rect.h == 0))
    return;
  const auto available_w = static_cast<int>(rect.w - static_cast<real>(std::abs(offset.x)));
  const auto available_h = static_cast<int>(rect.h - static_cast<real>(std::abs(offset.y)));
  if (available_w < 1 || available_h < 1)
    return;

  utf32 output, line;
  for (cr<utf32> word : words_of(text)) {
    if (font.text_width(line + word) >= available_w) {
      output += line + U'\n';
      line.clear();
    }
    if (font.text_height(output) >= available_h) {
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
