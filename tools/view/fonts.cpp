// Draws a sample of the five fonts and a wrapped text box on a canvas of the game's size.
#include "engine/graphic/font/font-list.hpp"

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"

namespace {

constexpr Pal8 frame_color = 111;

// Draws a border one pixel thick that lies wholly inside the box: with x = 4 and w = 300 the outer
// columns are 4 and 303. Both loops write the corners.
void draw_frame(Image& dst, Recti box) {
  for (int x = box.x; x < box.x + box.w; ++x) {
    dst.set(x, box.y, frame_color, blend_past);
    dst.set(x, box.y + box.h - 1, frame_color, blend_past);
  }
  for (int y = box.y; y < box.y + box.h; ++y) {
    dst.set(box.x, y, frame_color, blend_past);
    dst.set(box.x + box.w - 1, y, frame_color, blend_past);
  }
}

// Refers to the global font pointer without owning the font, so the font must be loaded by the
// time the sample is drawn.
struct Sample {
  const Unique<Font_base>& font;
  utf32 text;
};

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "OUT.png", 1, [](cr<Strs> args) {
    open_built_assets();
    load_fonts();

    // Shared by both microfonts so that their glyphs can be compared; the last two characters lie
    // outside ASCII.
    const utf32 ascii =
        U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
        U"[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~ \u00e9\u0416";
    const Sample samples[]{
        {graphic::font,
         U"font 16: The quick brown fox jumps over the lazy dog 0123456789\n"
         U"Съешь же ещё этих мягких французских булок  ひらがな カタカナ 漢字 한글"},
        {graphic::font_big, U"font_big 32: R.Y.X Ёж 漢字 한글"},
        {graphic::font_mono, U"font_mono 11: abc|ABC|0123|Щит|かな\nfps: 240  ups: 240"},
        {graphic::microfont_downcase, U"microfont_downcase\n" + ascii},
        {graphic::microfont_upcase, U"microfont_upcase\n" + ascii},
    };

    Image canvas(512, 384, Pal8::black);
    int y = 4;
    for (const auto& [font, text] : samples) {
      font->draw(canvas, {4, y}, text, blend_past);
      // Uses the measured height, so samples of one or more lines stack without overlapping, 8
      // pixels apart. The final y also places the text box below them.
      y += font->text_height(text) + 8;
    }

    const Rect box(4, y, 300, 110); // too small for the story, which ends in "..."
    draw_frame(canvas, Recti(box.x, box.y, box.w, box.h));
    const utf32 story =
        U"Wrapped text: the words of this story are laid out one by one inside the grey frame, "
        U"every line breaking at a space, and what does not fit into the box is cut short with "
        U"three dots at its end, so the last line that fits shows them. Слова переносятся по "
        U"пробелам, а всё, что не поместилось, обрезается многоточием. More words follow here "
        U"to be sure that the text runs out of room long before its end.";
    // Gets the same box as the frame, so text running past its limits would be seen crossing the
    // grey line.
    draw_text_wrapped(canvas, story, *graphic::font, box, {4, 2});
    save(canvas, args[0]);
  });
}
