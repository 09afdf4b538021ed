// Text drawing with every font of the game: wrapped into a box, measured, drawn at an offset. The
// first bytes choose the font, the box and the offset; the rest is the text.
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/fuzz-env.hpp"
#include "util/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  static const bool fonts = [] {
    load_fonts();
    return true;
  }();
  if (!fonts || size < 5)
    return 0;
  const Unique<Font_base>* handles[]{&graphic::font, &graphic::font_big, &graphic::font_mono,
                                     &graphic::microfont_downcase, &graphic::microfont_upcase};
  cr<Font_base> font = loaded_font(*handles[data[0] % std::size(handles)]);
  const Rect box{real(std::int8_t(data[1])), real(std::int8_t(data[2])), real(data[3]),
                 real(data[4])};
  // Text that is no UTF-8 is widened byte by byte, which gives code points far beyond Unicode.
  const Str bytes(reinterpret_cast<const char*>(data + 5), size - 5);
  utf32 text;
  try {
    text = utf8_to_32(bytes);
  } catch (const ryx::Error&) {
    text = to_utf32(bytes);
  }
  Image canvas(160, 120, Pal8::black);
  draw_text_wrapped(canvas, text, font, box, Veci{std::int8_t(data[2]), std::int8_t(data[1])});
  font.draw(canvas, Veci{-data[3], data[4]}, text, blend_past);
  if (font.text_width(text) < 0 && font.space_w >= 0)
    finding("a negative text width");
  font.text_height(text);
  return 0;
}
