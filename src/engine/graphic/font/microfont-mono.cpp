/*
 * Builds a bitmap font from a JSON description, then measures and draws text with it. The
 * constructor checks the metrics, cuts the cells out of the sheet and stores each as a white image
 * with a mask, so drawing only looks a glyph up by its code and inserts it. The checks come before
 * the first cut, since the cell positions, text_width and draw all rely on those bounds.
 */
#include "engine/graphic/font/microfont-mono.hpp"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/text.hpp"

namespace {

constexpr int serial_below = 4096; // pixels

Image mask_of(cr<Image> cell) {
  // The table is loaded at run time; with a shorter one the lookups below could read past its end.
  if (table_inv_safe.size() < map_table_size)
    throw ryx::Error("Microfont_mono: table_inv_safe is not loaded");
  Image mask(cell.w, cell.h);
#pragma omp parallel for schedule(static) if (cell.size >= serial_below) \
    num_threads(graphic::pass_threads())
  for (int i = 0; i < cell.size; ++i)
    mask[i] = table_inv_safe[cell[i]];
  return mask;
}

} // namespace

Microfont_mono::Microfont_mono(cr<Str> description) {
  const json document = load_json_from_res(description);
  const auto failure = [&](cr<Str> reason) {
    return ryx::Error("microfont " + in_quotes(description) + ": " + reason);
  };
  // Bounded, so that no sum or product of metrics in drawing can overflow.
  const auto metric = [&](cr<json> node, Cstr key, int lowest, int highest) {
    // at throws json::exception for a missing key, and the catch at the end of the constructor
    // turns that into an error naming the description.
    const auto number = checked_number<int>(node.at(key));
    if (!number || *number < lowest || *number > highest)
      throw failure(in_quotes(key) + " " + node.at(key).dump() + " is not in " +
                    std::to_string(lowest) + ".." + std::to_string(highest));
    return *number;
  };
  try {
    const json& glyph = document.at("glyph");
    w = metric(glyph, "w", 1, max_metric);
    h = metric(glyph, "h", 1, max_metric);
    space_w = metric(glyph, "space_w", -max_metric, max_metric);
    space_h = metric(glyph, "space_h", -max_metric, max_metric);
    const Str sheet_name = document.at("glyphs_file").get<Str>();
    const json& grid = document.at("grid");
    const int columns = metric(grid, "w", 0, glyph_count);
    const int rows = metric(grid, "h", 0, glyph_count);
    const int space = metric(grid, "space", 0, max_metric);
    // Both factors are at most 128, so the product cannot overflow. 16 × 8 = 128 passes; 16 × 9 =
    // 144 would index past _glyphs.
    if (columns * rows > int(glyph_count))
      throw failure("a grid of " + std::to_string(columns * rows) + " cells is more than " +
                    std::to_string(glyph_count));

    Image sheet;
    load(sheet, load_res(sheet_name));
    for (int column = 0; column < columns; ++column)
      for (int row = 0; row < rows; ++row) {
        const Image cell = cut(sheet, {column * (w + space), row * (h + space), w, h});
        // With 8 rows, column 8 and row 1 give code 65.
        _glyphs[column * rows + row] = {{}, Sprite(Image(w, h, Pal8::white), mask_of(cell))};
      }
  } catch (const json::exception& error) {
    throw failure(error.what());
  }
}

int Microfont_mono::text_width(cr<utf32> text) const {
  std::size_t longest = 0, current = 0;
  for (const char32_t code : text) {
    if (code == U'\n')
      current = 0;
    longest = std::max(longest, ++current);
  }
  // 64 bits hold INT_MAX times the largest step, 512. A negative space_w can make the step, and so
  // the width, negative.
  const auto width = std::int64_t(std::min<std::size_t>(longest, INT_MAX)) * (w + space_w);
  return int(std::clamp<std::int64_t>(width, INT_MIN, INT_MAX));
}

void Microfont_mono::draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional) const {
  Veci pen = pos;
  // The cap counts line breaks too. At 512 pixels a step the pen moves at most about 4.1 million
  // pixels from pos.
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
