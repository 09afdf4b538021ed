/*
 * Draws the table from top to bottom on a cleared frame: title, header cells, then rows from a
 * start row until the bottom is passed. No scroll state is kept; the start is worked out afresh
 * from cur_item_id(). Header and rows walk the columns with the same width rule, which keeps their
 * borders aligned.
 */
#include "game/menu/table-menu.hpp"

#include <algorithm>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "game/menu/item/table-row.hpp"
#include "util/error.hpp"

namespace {

constexpr Veci title_pos{8, 8};
constexpr int header_y = 28;
constexpr int text_inset = 7;
constexpr Pal8 line_color = 111;
constexpr std::ptrdiff_t rows_above_cursor = 6;

// The width of a column starting at x; neighbouring cells share their border line.
int column_width(cr<Table_menu::Column> column, int x, int frame_w) {
  return column.width == 0 ? frame_w - x : static_cast<int>(column.width);
}

} // namespace

Table_menu::Table_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items,
                       cr<std::vector<Column>> columns, cr<utf32> empty_text)
    : Menu(items), _title(title), _columns(columns), _empty_text(empty_text) {
  // Called for its throw alone: draw() dereferences graphic::font without a test.
  loaded_font(graphic::font);
}

Recti Table_menu::get_rect() const { throw ryx::Error("need impl"); }

void Table_menu::draw(Image& dst) {
  const Font_base& font = *graphic::font;
  dst.fill(Pal8::black);
  font.draw(dst, title_pos, _title, blend_past);

  int x = 0;
  for (cr<Column> column : _columns) {
    const int w = column_width(column, x, dst.w);
    draw_rect_plain(dst, Rect(x, header_y, w, _row_height), line_color);
    font.draw(dst, {x + text_inset, header_y + text_inset}, column.title, blend_readable);
    // One less than the width, so the next cell's left border falls on this right one: a column
    // 100 wide at 0 is followed by one at 99.
    x += w - 1;
  }

  const int first_row_y = header_y + _row_height - 1;
  if (items().empty()) {
    if (!_empty_text.empty())
      font.draw(dst, {text_inset, first_row_y + text_inset}, _empty_text, blend_past);
    return;
  }
  // Signed, since the cursor may be below 6: row 2 gives -4 and starts at 0, row 9 starts at 3.
  const auto first = static_cast<std::size_t>(
      std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(cur_item_id()) - rows_above_cursor));
  int y = first_row_y;
  for (std::size_t row = first; row < items().size() && y <= dst.h; ++row) {
    draw_row(dst, row, y);
    y += _row_height - 1;
  }
}

void Table_menu::draw_row(Image& dst, std::size_t row_id, int y) const {
  const bool selected = row_id == cur_item_id();
  const Pal8 color = selected ? Pal8(Pal8::white) : line_color;
  const blend_pf text_bf = selected ? blend_past : blend_readable;
  // Null for other item types, whose borders are still drawn; a missing or empty cell is likewise
  // left blank.
  const auto* row = dynamic_cast<const Menu_item_table_row*>(items()[row_id].get());
  int x = 0;
  for (std::size_t c = 0; c < _columns.size(); ++c) {
    const int w = column_width(_columns[c], x, dst.w);
    draw_rect(dst, Rect(x, y, w, _row_height), color, blend_max);
    if (row && c < row->cells().size() && row->cells()[c])
      graphic::font->draw(dst, {x + text_inset, y + text_inset}, row->cells()[c](), text_bf);
    x += w - 1;
  }
}
