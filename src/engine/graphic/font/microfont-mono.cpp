#include "engine/graphic/font/microfont-mono.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"

namespace {

constexpr int serial_below = 4096; // pixels

Image mask_of(cr<Image> cell) {
  if (table_inv_safe.size() < map_table_size)
    throw ryx::Error("Microfont_mono: table_inv_safe is not loaded");
  Image mask(cell.w, cell.h);
#pragma omp parallel for schedule(static) if (cell.size >= serial_below)
  for (int i = 0; i < cell.size; ++i)
    mask[i] = table_inv_safe[cell[i]];
  return mask;
}

} // namespace

Microfont_mono::Microfont_mono(cr<Str> description) {
  const json document = load_json_from_res(description);
  const json& glyph = document.at("glyph");
  w = glyph.at("w").get<int>();
  h = glyph.at("h").get<int>();
  space_w = glyph.at("space_w").get<int>();
  space_h = glyph.at("space_h").get<int>();

  Image sheet;
  load(sheet, load_res(document.at("glyphs_file").get<Str>()));

  const json& grid = document.at("grid");
  const int columns = grid.at("w").get<int>();
  const int rows = grid.at("h").get<int>();
  const int space = grid.at("space").get<int>();
  if (columns <= 0 || rows <= 0)
    return;
  for (int column = 0; column < columns; ++column)
    for (int row = 0; row < rows; ++row) {
      const Image cell = cut(sheet, {column * (w + space), row * (h + space), w, h});
      _glyphs.at(column * rows + row) = {{}, Sprite(Image(w, h, Pal8::white), mask_of(cell))};
    }
}

int Microfont_mono::text_width(cr<utf32> text) const {
  std::size_t longest = 0, current = 0;
  for (const char32_t code : text) {
    if (code == U'\n')
      current = 0;
    longest = std::max(longest, ++current);
  }
  return static_cast<int>(longest) * (w + space_w);
}

void Microfont_mono::draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional) const {
  Veci pen = pos;
  for (const char32_t code : std::u32string_view(text).substr(0, max_drawn)) {
    if (code == U'\n') {
      pen = {pos.x, pen.y + h + space_h};
    } else if (code == U'\r') {
      pen.x = pos.x;
    } else {
      const Glyph& glyph = _glyphs[std::min<std::size_t>(code, glyph_count - 1)];
      insert(dst, glyph.sprite, Vec(pen + glyph.offset), bf, optional);
      pen.x += w + space_w;
    }
  }
}
