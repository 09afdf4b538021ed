// The full-screen table layout: a title, column headers and one row per item, scrolled so the
// current row is never below the seventh one shown, and drawn in white.
#pragma once

#include "game/menu/menu.hpp"

// The items are Menu_item_table_row; other items are drawn as rows without cells.
class Table_menu : public Menu {
public:
  struct Column {
    utf32 title;
    unsigned width = 0; // 0 reaches the right edge of the frame
  };

  // Throws ryx::Error when the font is not loaded.
  Table_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items,
             cr<std::vector<Column>> columns, cr<utf32> empty_text);

  // Clears the whole frame first.
  void draw(Image& dst) override;
  // Throws ryx::Error: the table takes the whole frame.
  Recti get_rect() const override;

  cr<std::vector<Column>> columns() const { return _columns; }

private:
  utf32 _title;
  std::vector<Column> _columns;
  int _row_height = 25;
  utf32 _empty_text; // shown when there are no rows

  void draw_row(Image& dst, std::size_t row_id, int y) const;
};
