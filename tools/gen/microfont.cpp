// The bitmap font's two glyph sheets and their descriptions: "downcase" draws small letters,
// "upcase" draws capitals in their place.
#include <nlohmann/json.hpp>

#include "devkit/tool.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "microfont/glyphs.hpp"
#include "util/file/json-file.hpp"

namespace {

constexpr int grid_columns = 16, grid_rows = 8, grid_space = 1; // cells run down the columns
constexpr std::uint8_t ink = 255;

void draw_glyph(Bitmap& sheet, int code, cr<Str> rows) {
  // Code 65 ('A') lies in column 65 / 8 = 8 and row 65 % 8 = 1, so its cell starts at pixel (48,
  // 10).
  const int left = code / grid_rows * (glyph_w + grid_space);
  const int top = code % grid_rows * (glyph_h + grid_space);
  int x = 0, y = 0;
  for (const char c : rows) {
    if (c == '|') {
      x = 0;
      ++y;
      continue;
    }
    // Only '#' writes, to all three channels. A row longer than glyph_w or a tenth row would run
    // past the cell, as nothing is clipped here.
    if (c == '#')
      std::ranges::fill_n(sheet.pixel((top + y) * sheet.w + left + x), Bitmap::rgb, ink);
    ++x;
  }
}

void write_variant(cr<Str> root, cr<Str> name, bool capitals_only) {
  // The last column and row need no space after them, so the sheet is 95 x 79.
  Bitmap sheet(grid_columns * (glyph_w + grid_space) - grid_space,
               grid_rows * (glyph_h + grid_space) - grid_space, Bitmap::rgb);
  for (int code = 0; code < grid_columns * grid_rows; ++code) {
    const bool small_letter = code >= 'a' && code <= 'z';
    // Only the picture is swapped, not the cell: in "upcase", code 97 keeps its own place and
    // shows the capital from code 65.
    draw_glyph(sheet, code, glyph_rows(capitals_only && small_letter ? code - 'a' + 'A' : code));
  }
  const Str sheet_file = graphic::microfont_dir + name + ".png";
  write_png(root + sheet_file, sheet);

  // Whoever cuts the sheet relies on these numbers, so they come from the same constants that
  // placed the glyphs.
  const json description{
      {"glyph", {{"w", glyph_w}, {"h", glyph_h}, {"space_w", 1}, {"space_h", 1}}},
      {"glyphs_file", sheet_file},
      {"grid", {{"w", grid_columns}, {"h", grid_rows}, {"space", grid_space}}},
  };
  write_text(root + graphic::microfont_dir + name + ".json", description.dump(2) + '\n');
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    write_variant(root, "downcase", false);
    write_variant(root, "upcase", true);
  });
}
