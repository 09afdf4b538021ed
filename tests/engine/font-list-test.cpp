/*
 * Loads the fonts from the built assets into the shared handles in graphic and checks their sizes,
 * their drawn pixels and what a failed load leaves behind. Each test makes its own Game_dir first,
 * because load_fonts finds its files through the resources set up there.
 */
#include "engine/graphic/font/font-list.hpp"

#include "engine/graphic/font/unifont.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/resources.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

TEST(load_fonts, makes_the_five_fonts_from_the_packed_files) {
  const Game_dir dir;
  dir.open_built_assets();
  const Log_capture log;
  load_fonts();
  EXPECT_TRUE(has_in_order(log.text(), {"загрузка шрифтов...\n",
                                        R"(loading font "graphic/fonts/unifont-13.0.06.ttf")"}));
  EXPECT_THAT(log.text(), testing::ContainsRegex("Info    \\| [^\n]*: загрузка шрифтов"));
  // The handles are held by reference, since a unique owner cannot be copied into the table. A
  // width of 0 goes with the proportional fonts.
  const std::tuple<const Unique<Font_base>&, int, int, bool> fonts[]{
      {graphic::font, 16, 0, false},
      {graphic::font_big, 32, 0, false},
      {graphic::font_mono, 16, 11, true},
  };
  for (const auto& [font, h, w, mono] : fonts) {
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->h, h);
    EXPECT_EQ(font->w, w);
    EXPECT_EQ(font->is_mono(), mono);
    // A cast to a reference throws when the type is wrong, so this also checks that the font is a
    // Unifont.
    EXPECT_TRUE(dynamic_cast<const Unifont&>(*font).one_bit);
  }
  for (const auto* microfont : {&graphic::microfont_downcase, &graphic::microfont_upcase}) {
    ASSERT_NE(*microfont, nullptr);
    // Each letter takes its width plus one column of space, the last letter included.
    EXPECT_EQ((*microfont)->text_width(U"Hello"), 5 * ((*microfont)->w + 1));
  }
}

TEST(load_fonts, the_two_microfonts_differ_in_the_small_letters_only) {
  const Game_dir dir;
  dir.open_built_assets();
  load_fonts();
  // Returns just the pixels, so two texts compare equal when they look the same in both fonts.
  const auto drawn = [](cr<Font_base> font, cr<utf32> text) {
    Image image(font.text_width(text), font.text_height(text) * 2, Pal8::black);
    font.draw(image, {0, 0}, text, blend_past);
    return image.pixels;
  };
  const Font_base &down = *graphic::microfont_downcase, &up = *graphic::microfont_upcase;
  EXPECT_EQ(drawn(down, U"ABC 123 !?"), drawn(up, U"ABC 123 !?"));
  // The upcase font draws small letters as capitals.
  EXPECT_EQ(drawn(up, U"abc"), drawn(up, U"ABC"));
  EXPECT_NE(drawn(down, U"abc"), drawn(down, U"ABC"));
}

TEST(load_fonts, without_the_truetype_file_no_font_is_made) {
  const Game_dir dir; // no archive, an empty resource folder
  EXPECT_THAT(error_of(load_fonts), Not(IsEmpty()));
  EXPECT_EQ(graphic::font, nullptr);
  EXPECT_EQ(graphic::microfont_downcase, nullptr);
}

TEST(make_unifont, keeps_the_old_font_when_the_new_one_fails) {
  const Game_dir dir;
  dir.open_built_assets();
  Unique<Font_base> handle;
  make_unifont(handle, load_res(graphic::unifont_file), 16);
  const Font_base* old = handle.get();
  // These 64 bytes are no usable font, so building the new one throws. The handle may be replaced
  // only after that has succeeded, or the old font would be lost.
  EXPECT_EQ(error_of([&] { make_unifont(handle, File(Bytes(64), "x.ttf"), 16); }),
            "Unifont: stbtt_InitFont error");
  EXPECT_EQ(handle.get(), old);
}

} // namespace
