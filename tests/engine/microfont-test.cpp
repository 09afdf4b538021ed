/*
 * Checks a bitmap font built from a JSON description and a PNG glyph sheet: which cell a character
 * takes, how the pen moves, how text is measured and which descriptions are refused. The fixture
 * writes tiny sheets in which only chosen cells hold ink, draws text on a black image and compares
 * the inked rows as strings. Errors are checked by their full text where possible, since they must
 * name the font at fault.
 */
#include "engine/graphic/font/microfont-mono.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"
#include "util/file/json-file.hpp"

namespace {

// A font of 2 × 2 cells without gaps; the listed cells (column, row) are filled with ink.
struct Microfont_test : testing::Test {
  Game_dir dir;

  Microfont_test() { dir.open_built_assets(); }

  // Writes the sheet and its description and returns the path as the font expects it, relative to
  // the resources folder. The cell at column 1 with a gap of 1 starts at x = 1 * (2 + 1) = 3. Both
  // files have fixed names, so a second call in one test replaces the first font.
  Str write_font(Veci grid, std::vector<Veci> inked, int space = 0) const {
    const int cell = 2;
    Bitmap sheet(grid.x * (cell + space), grid.y * (cell + space), Bitmap::rgb);
    for (const Veci at : inked)
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
          std::ranges::fill_n(
              sheet.pixel((at.y * (cell + space) + y) * sheet.w + at.x * (cell + space) + x), 3,
              255);
    const Bytes png = encode_png(sheet);
    dir.write("resources/fonts/t.png", Str(png.begin(), png.end()));
    const json description{
        {"glyph", {{"w", cell}, {"h", cell}, {"space_w", 1}, {"space_h", 1}}},
        {"glyphs_file", "fonts/t.png"},
        {"grid", {{"w", grid.x}, {"h", grid.y}, {"space", space}}},
    };
    dir.write("resources/fonts/t.json", description.dump());
    return "fonts/t.json";
  }

  // The default size holds two characters, each 2 pixels wide plus a gap of 1.
  static Strs drawn(cr<Font_base> font, cr<utf32> text, Veci size = {6, 2}) {
    Image image(size.x, size.y, Pal8::black);
    font.draw(image, {0, 0}, text, blend_past);
    return ink_rows(image);
  }
};

TEST_F(Microfont_test, cells_run_down_the_columns_then_across) {
  // A column holds 8 cells, so the code is column * 8 + row: cell (1, 0) is 8 and cell (15, 7) is
  // 127.
  const Microfont_mono font(write_font({16, 8}, {{1, 0}, {15, 7}}, 1));
  EXPECT_EQ(font.w, 2);
  EXPECT_EQ(font.h, 2);
  EXPECT_EQ(font.space_w, 1);
  EXPECT_EQ(font.space_h, 1);
  // Code 1 has no ink but still moves the pen by 3, so the second 8 starts at x = 6.
  EXPECT_EQ(drawn(font, {U'\x08', U'\x01', U'\x08'}, {9, 2}), (Strs{"##....##.", "##....##."}));
  EXPECT_EQ(drawn(font, U"\x7f\x7e"), (Strs{"##....", "##...."}));
}

TEST_F(Microfont_test, characters_above_127_draw_glyph_127) {
  const Microfont_mono font(write_font({16, 8}, {{15, 7}}));
  for (const char32_t code : {U'\u0080', U'Ж', U'漢', U'\U0010FFFF'})
    EXPECT_EQ(drawn(font, {code}), (Strs{"##....", "##...."})) << static_cast<int>(code);
}

TEST_F(Microfont_test, lines_advance_by_h_plus_space_and_cr_returns_the_pen) {
  // The code of 'A' is 65 = 8 * 8 + 1, hence column 8, row 1.
  const Microfont_mono font(write_font({16, 8}, {{8, 1}})); // 'A'
  EXPECT_EQ(drawn(font, U"A\nA", {3, 5}), (Strs{"##.", "##.", "...", "##.", "##."}));
  // The last A lands on the first one, so the picture does not change.
  EXPECT_EQ(drawn(font, U"AAA\rA"), drawn(font, U"AAA"));
}

TEST_F(Microfont_test, the_widest_line_counts_with_the_newline_on_the_line_it_starts) {
  const Microfont_mono font(write_font({16, 8}, {}));
  // Each character counts 3 pixels, and a newline counts as the first character of the new line:
  // "d\nabc" has lines of 1 and 4, so 12, while "ab\n\n" has 2, 1 and 1, so 6.
  const std::pair<utf32, int> cases[]{
      {U"", 0}, {U"a", 3}, {U"abc\nd", 9}, {U"d\nabc", 12}, {U"\n", 3}, {U"ab\n\n", 6},
  };
  for (const auto& [text, width] : cases)
    EXPECT_EQ(font.text_width(text), width) << text.size();
  EXPECT_EQ(font.text_height(U"a\nb"), 4);
}

TEST_F(Microfont_test, draws_no_more_than_7999_characters) {
  const Microfont_mono font(write_font({16, 8}, {{8, 1}}));
  // The A is character 7999, the last one drawn. Another A after it is ignored, but with one
  // return fewer both fit and the picture differs.
  const utf32 text = utf32(7998, U'\r') + U"A";
  EXPECT_EQ(drawn(font, text + U"A"), drawn(font, text));
  EXPECT_NE(drawn(font, utf32(7997, U'\r') + U"AA"), drawn(font, text));
}

TEST_F(Microfont_test, glyphs_that_the_grid_leaves_empty_draw_nothing_but_a_warning) {
  // A single cell provides only glyph 0. Glyph 1 exists but is empty, so drawing it logs the
  // warning and leaves its place black.
  const Microfont_mono font(write_font({1, 1}, {{0, 0}}));
  const Log_capture log;
  EXPECT_EQ(drawn(font, {U'\0', U'\x01'}), (Strs{"##....", "##...."}));
  EXPECT_EQ(log.count("WARNING: src or dst is empty"), 1);
}

TEST_F(Microfont_test, a_grid_of_more_than_128_cells_makes_no_font) {
  // 16 * 9 = 144 cells, more than the 128 codes a font has glyphs for.
  const Str description = write_font({16, 9}, {});
  EXPECT_EQ(error_of([&] { Microfont_mono{description}; }),
            "microfont \"" + description + "\": a grid of 144 cells is more than 128");
}

// Metrics that once overflowed while drawing or measuring, or did not fit an int at all.
TEST_F(Microfont_test, metrics_beyond_their_bounds_make_no_font) {
  const std::pair<Str, Str> cases[]{
      {"microfont/ub-float-to-int-glyph-w.json", "\"w\" 1e+300 is not in 1..256"},
      {"microfont/ub-signed-overflow-draw.json", "\"space_w\" 2147483647 is not in -256..256"},
      {"microfont/ub-signed-overflow-grid.json", "\"w\" 2147483000 is not in 1..256"},
      {"microfont/ub-signed-overflow-text-height.json",
       "\"space_h\" -82162206775891 is not in -256..256"},
  };
  for (const auto& [name, reason] : cases) {
    dir.write("resources/fonts/bad.json", bad_input_text(name));
    EXPECT_EQ(error_of([] { Microfont_mono{"fonts/bad.json"}; }),
              "microfont \"fonts/bad.json\": " + reason);
  }
  // Starts from a refused description and replaces both gaps with the outermost values allowed, so
  // the bounds themselves are shown to be accepted.
  json description = json::parse(bad_input_text("microfont/ub-signed-overflow-draw.json"));
  description["glyph"]["space_w"] = 256;
  description["glyph"]["space_h"] = -256;
  dir.write("resources/fonts/edge.json", description.dump());
  const Microfont_mono font("fonts/edge.json");
  // Each character advances by its width of 5 plus the gap of 256.
  EXPECT_EQ(font.text_width(utf32(10, U'A')), 10 * 261);
  EXPECT_EQ(font.text_height(utf32(3, U'\n')), 4 * -256 * 9);
  Image canvas(64, 64, Pal8::black);
  // The longest text that is drawn, with the widest gaps: the pen ends near 7999 * 261 =
  // 2'087'739, well within an int. The picture is not checked, only that drawing it completes.
  font.draw(canvas, {0, 0}, utf32(7999, U'A') + U"\n\n", blend_past);
}

TEST_F(Microfont_test, a_missing_or_broken_description_or_sheet_makes_no_font) {
  dir.write("resources/fonts/empty.png", "");
  dir.write("resources/fonts/junk.png", "not an image");
  const auto with_sheet = [&](cr<Str> sheet) {
    return R"({"glyph": {"w": 2, "h": 2, "space_w": 1, "space_h": 1}, "glyphs_file": ")" + sheet +
           R"(", "grid": {"w": 1, "h": 1, "space": 0}})";
  };
  dir.write("resources/fonts/empty.json", with_sheet("fonts/empty.png"));
  dir.write("resources/fonts/junk.json", with_sheet("fonts/junk.png"));
  // The sheet "x" is never written here, yet the error is about the missing grid, so the
  // description is checked before the sheet is loaded.
  dir.write("resources/fonts/no-grid.json",
            R"({"glyph": {"w": 2, "h": 2, "space_w": 1, "space_h": 1}, "glyphs_file": "x"})");

  EXPECT_EQ(error_of([] { Microfont_mono("fonts/empty.json"); }), "_data_to_image: mem.empty");
  EXPECT_THAT(error_of([] { Microfont_mono("fonts/junk.json"); }),
              StartsWith("_data_to_image: image data is not decoded"));
  EXPECT_THAT(error_of([] { Microfont_mono("fonts/none.json"); }), Not(IsEmpty()));
  EXPECT_TRUE(has_in_order(error_of([] { Microfont_mono("fonts/no-grid.json"); }),
                           {"microfont \"fonts/no-grid.json\": ", "key 'grid' not found"}));
}

} // namespace
