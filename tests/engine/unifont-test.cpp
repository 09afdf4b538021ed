/*
 * Renders the game's packed font through the proportional Unifont and the fixed-cell Unifont_mono
 * and checks glyphs, measurements and drawn ink. The fixture loads the file and sets up both fonts
 * at size 16 for each test, so the expected widths and rows hold for this font at this size. Drawn
 * text is compared as rows of characters, with '#' for ink.
 */
#include "engine/graphic/font/unifont.hpp"

#include "devkit/built-assets.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/unifont-mono.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/resources.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

struct Unifont_test : testing::Test {
  // Kept after the set-up because some tests build further fonts from the same bytes.
  File file;
  Unifont font;
  // Cells are 11 pixels wide and advance by 12.
  Unifont_mono mono{11};

  Unifont_test() {
    open_built_assets();
    file = load_res(graphic::unifont_file);
    font.init(file, 16, true);
    mono.init(file, 16, true);
  }

  // Draws on black with blend_past.
  static Image drawn(cr<Font_base> font, cr<utf32> text, Veci size = {24, 20}) {
    Image image(size.x, size.y, Pal8::black);
    font.draw(image, {0, 0}, text, blend_past);
    return image;
  }
};

TEST_F(Unifont_test, reads_the_packed_font_and_covers_the_scripts_the_game_shows) {
  const Unifont::Glyph* missing = font.get_glyph(U'\U0010FFFF'); // the font's empty-box glyph
  ASSERT_NE(missing, nullptr);
  for (const char32_t code : {U'Ж', U'ё', U'あ', U'カ', U'漢', U'字', U'한', U'글'}) {
    // A non-null glyph proves little, since an uncovered code point can yield the empty box; the
    // picture has to differ from that box too.
    const Unifont::Glyph* glyph = font.get_glyph(code);
    ASSERT_NE(glyph, nullptr) << static_cast<int>(code);
    EXPECT_NE(rows_of(glyph->sprite.image), rows_of(missing->sprite.image))
        << static_cast<int>(code);
  }
}

TEST_F(Unifont_test, measures_as_the_glyph_bitmaps_add_up) {
  EXPECT_EQ(font.text_width(U""), 1);
  EXPECT_EQ(mono.text_width(U""), 1);
  EXPECT_EQ(font.text_height(U""), 16);

  const int a_w = font.get_glyph(U'A')->sprite.image.w;
  EXPECT_EQ(a_w, 6);
  // Each glyph advances by its width plus 1, and the line adds 1 more: 2 * 7 + 1 = 15. With the
  // space, 8 wide, it is 14 + 9 + 1 = 24.
  EXPECT_EQ(font.text_width(U"AA"), 2 * (a_w + 1) + 1);
  EXPECT_EQ(font.text_width(U"A A"), 2 * (a_w + 1) + 8 + 1 + 1);

  // The second line counts the newline, c and d: 3 * 12 + 1 = 37. Two lines of 16 make 32.
  EXPECT_EQ(mono.text_size(U"ab\ncd"), Veci(37, 32)); // the newline advances the second line
  EXPECT_EQ(font.text_size(U"A\n"), Veci(font.get_glyph(U'\n')->sprite.image.w + 2, 32));
  EXPECT_TRUE(mono.is_mono());
  EXPECT_FALSE(font.is_mono());
}

TEST_F(Unifont_test, draws_glyphs_on_a_baseline_below_the_middle_of_the_line) {
  const Strs a{
      "..##..", ".#..#.", ".#..#.", "#....#", "#....#",
      "######", "#....#", "#....#", "#....#", "#....#",
  };
  Strs expected(20, Str(24, '.'));
  for (std::size_t y = 0; y < a.size(); ++y)
    expected[y].replace(0, 6, a[y]);
  EXPECT_EQ(ink_rows(drawn(font, U"A")), expected);

  // The second letter starts at x = 7, the first one's width of 6 plus the gap.
  for (std::size_t y = 0; y < a.size(); ++y)
    expected[y].replace(7, 6, a[y]);
  EXPECT_EQ(ink_rows(drawn(font, U"AA")), expected);
  // A carriage return goes back to the left edge, so the second letter lands exactly on the first.
  EXPECT_EQ(ink_rows(drawn(font, U"A\rA")), ink_rows(drawn(font, U"A")));
  EXPECT_EQ(ink_rows(drawn(mono, U"A"))[0], "....##.................."); // centred in 11
}

TEST_F(Unifont_test, a_newline_starts_a_line_h_plus_one_lower) {
  const Image two_lines = drawn(font, U"A\nA", {8, 40});
  // The top row of the second letter is at 16 + 1 = 17, and row 16 stays empty between the lines.
  EXPECT_EQ(ink_rows(two_lines)[17], "..##....");
  EXPECT_EQ(ink_rows(two_lines)[16], "........");
}

TEST_F(Unifont_test, draws_no_more_than_4999_characters) {
  // This is 4999 characters, so one more A must not appear. With one carriage return less, both
  // letters fit within the limit and the picture differs.
  const utf32 text = utf32(4998, U'\r') + U"A";
  EXPECT_EQ(ink_rows(drawn(font, text + U"A")), ink_rows(drawn(font, text)));
  EXPECT_NE(ink_rows(drawn(font, utf32(4997, U'\r') + U"AA")), ink_rows(drawn(font, text)));
}

TEST_F(Unifont_test, one_bit_glyphs_are_white_ink_and_transparent_paper) {
  const Sprite& sprite = font.get_glyph(U'Ж')->sprite;
  for (int i = 0; i < sprite.image.size; ++i) {
    EXPECT_EQ(sprite.image[i] == Pal8::white, Sprite::is_opaque(sprite.mask[i]));
    EXPECT_TRUE(sprite.image[i] == Pal8::white || sprite.image[i] == Pal8::black);
  }

  Unifont smooth;
  // Without the one-bit mode the mask is opaque everywhere and the edges show as greys, so at
  // least one pixel must lie strictly between 0 and 222.
  smooth.init(file, 20, false); // off the pixel grid, so edges are grey
  const Sprite& grey = smooth.get_glyph(U'Ж')->sprite;
  EXPECT_TRUE(std::ranges::all_of(grey.mask, [](Pal8 m) { return m == Sprite::opaque; }));
  EXPECT_LE(std::ranges::max(grey.image), Pal8::grey_end);
  EXPECT_TRUE(std::ranges::any_of(grey.image, [](Pal8 p) { return p > 0 && p < 222; }));
}

TEST_F(Unifont_test, the_space_is_a_transparent_strip_and_a_transparent_cell_in_mono) {
  const Unifont::Glyph& space = *font.get_glyph(U' ');
  EXPECT_EQ(space.sprite.image.w, 8);
  EXPECT_EQ(space.sprite.image.h, 1);
  EXPECT_EQ(space.offset, Veci(0, -1));
  EXPECT_THAT(space.sprite.mask.pixels, testing::Each(Sprite::transparent));

  // The mono font fills a whole 11 by 16 cell instead of the strip one pixel high.
  const Unifont::Glyph& cell = *mono.get_glyph(U' ');
  EXPECT_EQ(cell.sprite.image.w, 11);
  EXPECT_EQ(cell.sprite.image.h, 16);
  EXPECT_THAT(cell.sprite.mask.pixels, testing::Each(Sprite::transparent));
}

TEST_F(Unifont_test, mono_cells_clip_wide_glyphs_and_keep_the_offset) {
  const Unifont::Glyph& han = *mono.get_glyph(U'漢');
  EXPECT_EQ(han.sprite.image.w, 11);
  EXPECT_EQ(han.sprite.image.h, 16);
  EXPECT_EQ(han.offset, font.get_glyph(U'漢')->offset);
  // The clipped glyph advances like any other cell: 2 * 12 + 1 = 25.
  EXPECT_EQ(mono.text_width(U"漢A"), 2 * 12 + 1);
}

TEST_F(Unifont_test, a_code_point_without_outline_is_skipped_and_logged_at_every_use) {
  const Log_capture log;
  EXPECT_EQ(font.get_glyph(U'\u00A0'), nullptr);
  EXPECT_EQ(font.text_width(U"\u00A0"), 1);
  EXPECT_EQ(ink_rows(drawn(font, U"\u00A0A")), ink_rows(drawn(font, U"A")));
  // One message each from the lookup, the measuring and the drawing. A failure remembered after
  // the first use would give fewer.
  EXPECT_EQ(log.count("stbtt_GetCodepointBitmap error (a0)\n"), 3);
}

TEST_F(Unifont_test, a_file_that_is_no_font_is_refused) {
  // Starts like the real font but breaks off after 1000 bytes, so a plausible beginning is not
  // enough to be accepted.
  const Bytes truncated(file.data.begin(), file.data.begin() + 1000);
  for (const Bytes& bytes : {Bytes{}, Bytes(5), Bytes(100, 0), Bytes(100, 0xFF), truncated}) {
    Unifont font;
    EXPECT_EQ(error_of([&] { font.init(File(bytes, "bad.ttf"), 16, true); }),
              "Unifont: stbtt_InitFont error");
  }
}

} // namespace
