/*
 * Checks where the text, framed and table menus place their boxes, lines and cells, mostly by
 * comparing pixels. A test builds a menu from plain items, sets the cursor, runs update where
 * scrolling matters, draws into an image and compares that with a picture made by the drawing
 * functions directly. Fonts and canvas size are globals: the fixture sets them for its own tests,
 * while the tests outside it install or remove fonts themselves. The last test covers control flow
 * instead, with an action that replaces its menu during update.
 */
#include <set>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/input/key-states.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/table-row.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/table-menu.hpp"
#include "game/menu/text-menu.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"
#include "util/unicode.hpp"

namespace {

using Items = std::vector<Shared<Menu_item>>;

// The null action and null extra text leave items that show just their name, so a drawn line
// depends on nothing else.
Items named_items(const std::vector<utf32>& names, cr<utf32> desc = {}) {
  Items items;
  for (cr<utf32> name : names)
    items.push_back(std::make_shared<Menu_text_item>(name, nullptr, nullptr, desc));
  return items;
}

// "Item 1" ... "Item n", each with a description of its own.
Items numbered_items(int count) {
  Items items;
  for (int i = 1; i <= count; ++i) {
    const utf32 number = to_utf32(std::to_string(i));
    items.push_back(std::make_shared<Menu_text_item>(U"Item " + number, nullptr, nullptr,
                                                     U"What item " + number + U" does"));
  }
  return items;
}

// GoogleTest builds the fixture anew for each of its tests, so fonts that another test replaced or
// reset are loaded again. The coordinates expected below rest on the 512 by 384 canvas set here.
struct Menu_layout_test : testing::Test {
  Game_dir dir;
  Menu_layout_test() {
    dir.open_built_assets();
    load_fonts();
    graphic::width = 512;
    graphic::height = 384;
  }
};

// A text in the main font on black: what a layout must show at that place.
Image text_on_black(int w, int h, Veci pos, cr<utf32> text, blend_pf bf = blend_past) {
  Image image(w, h, Pal8::black);
  graphic::font->draw(image, pos, text, bf);
  return image;
}

constexpr Text_menu_config plain_text{.text_bf = blend_past};

TEST_F(Menu_layout_test, a_text_menu_marks_the_current_line) {
  // The fraction is dropped, so 10.7 draws at x = 10.
  Text_menu menu(named_items({U"A", U"B"}), {10.7f, 20}, plain_text);
  menu.set_cur_item_id(1);
  EXPECT_EQ(menu.text(), U"A\nB <");
  Image frame(100, 60, Pal8::black);
  menu.draw(frame);
  EXPECT_EQ(rows_of(frame), rows_of(text_on_black(100, 60, {10, 20}, U"A\nB <")));
}

// Every text measures 100 wide; two lines are 32 high.
class Block_font : public Font_base {
public:
  Block_font() {
    h = 16;
    space_h = 1;
  }
  int text_width(cr<utf32>) const override { return 100; }
  // Drawing nothing leaves the box pixels uncovered, so they can be counted exactly.
  void draw(Image&, Veci, cr<utf32>, blend_pf, int) const override {}
  bool is_mono() const override { return false; }
};

TEST(Text_menu, draws_its_box_around_the_text_grown_by_the_margin) {
  graphic::font = std::make_unique<Block_font>();
  const Text_menu_config config{.draw_bg = true,
                                .bg_color = 5,
                                .border_color = 9,
                                .bg_bf = blend_past,
                                .border_bf = blend_past,
                                .text_bf = blend_past,
                                .margin = 9};
  Text_menu menu(named_items({U"a", U"b"}), {30, 45}, config);
  // The text is 100 by 32 at (30, 45). A margin of 9 on each side moves the corner to (21, 36) and
  // grows the size to 118 by 50.
  EXPECT_EQ(menu.get_rect(), Recti(21, 36, 118, 50));
  Image frame(160, 100, 1);
  menu.draw(frame);
  // The border is one pixel thick: two full rows of 118 and two columns of 48, which leave out the
  // corners already counted. The fill is the 116 by 48 inside.
  EXPECT_EQ(std::ranges::count(frame, Pal8(9)), 2 * 118 + 2 * 48);
  EXPECT_EQ(std::ranges::count(frame, Pal8(5)), 116 * 48);
  for (const auto [x, y] : {Veci(21, 36), Veci(138, 36), Veci(21, 85), Veci(138, 85)})
    EXPECT_EQ(frame(x, y), Pal8(9)) << x << ", " << y;
  EXPECT_EQ(frame(22, 37), Pal8(5));
  // One pixel right of the corner at 21 + 118 - 1 = 138 the frame keeps its initial value 1.
  EXPECT_EQ(frame(139, 85), Pal8(1));

  // Truncated toward zero, not floored.
  EXPECT_EQ(Text_menu(named_items({U"a"}), {-3.5f, 9.9f}, config).get_rect(),
            Recti(-12, 0, 118, 34));
}

TEST(Menu_layouts, refuse_a_missing_font) {
  graphic::font = std::make_unique<Block_font>();
  // The main font is present here, so the error must come from the missing mono font that the
  // config asks for.
  graphic::font_mono.reset();
  EXPECT_EQ(error_of([] { Text_menu(named_items({U"a"}), {}, {.use_mono_font = true}); }),
            "empty font");
  graphic::font.reset();
  EXPECT_EQ(error_of([] { Text_menu(named_items({U"a"}), {}, {}); }), "empty font");
  EXPECT_EQ(error_of([] { Advanced_text_menu(U"t", named_items({U"a"}), {}, {}); }), "empty font");
  EXPECT_EQ(error_of([] { Table_menu(U"t", {}, {}, {}); }), "empty font");
}

// An empty rectangle stands for the whole 512 by 384 canvas. The title strip takes 25 rows and the
// description 0.2857143 of the height, about 109.7, which leaves about 249.3 for the items. The
// description area is one row taller than its share because it overlaps the bottom line of the
// item area.
TEST_F(Menu_layout_test, the_framed_menu_fills_the_whole_canvas_from_an_empty_rectangle) {
  Advanced_text_menu menu(U"T", named_items({U"a"}), {}, {});
  EXPECT_EQ(menu.title_pos(), Vec(7, 7));
  const real items_h = 384 - (384 * 0.2857143f + 25);
  EXPECT_EQ(menu.item_area(), Rect(0, 25, 512, items_h));
  ASSERT_TRUE(menu.desc_area());
  const Rect desc = *menu.desc_area();
  EXPECT_FLOAT_EQ(desc.y, 25 + items_h - 1); // shares the item area's bottom line
  EXPECT_FLOAT_EQ(desc.y + desc.h, 384);
  EXPECT_EQ(desc.x, 0);
  EXPECT_EQ(desc.w, 512);
  EXPECT_EQ(error_of([&] { menu.get_rect(); }), "need impl");

  // Without a description the items get everything below the title strip: y = 20 + 25 = 45 and
  // height 200 - 25 = 175.
  Advanced_text_menu bare(U"T", named_items({U"a"}), {10, 20, 300, 200}, {.without_desc = true});
  EXPECT_EQ(bare.title_pos(), Vec(17, 27));
  EXPECT_EQ(bare.item_area(), Rect(10, 45, 300, 175));
  EXPECT_FALSE(bare.desc_area());
}

TEST_F(Menu_layout_test, the_framed_menu_scrolls_towards_the_centred_cursor) {
  const Rect rect(0, 0, 300, 225); // an item area 200 high
  // Five lines of 18 need 90 of the 200 rows, so the scroll must stay at 0 even with the cursor on
  // the last item.
  Advanced_text_menu few(U"T", numbered_items(5), rect, {.without_desc = true});
  few.set_cur_item_id(4);
  for (int i = 0; i < 50; ++i)
    few.update(0.02);
  EXPECT_EQ(few.scroll(), 0);

  Advanced_text_menu many(U"T", numbered_items(30), rect, {.without_desc = true});
  many.set_cur_item_id(29);
  many.update(0.01); // 8 % of the way to 29 × 18 − 100
  EXPECT_NEAR(many.scroll(), 422 * 0.08, 1e-3);
  for (int i = 0; i < 300; ++i)
    many.update(0.02);
  // The centred position would be 422, but the bound is 540 - 200 + 18 = 358. The 300 updates give
  // the gradual movement time to settle.
  EXPECT_NEAR(many.scroll(), 30 * 18 - 200 + 18, 1e-3); // held by the upper bound
  many.set_cur_item_id(0);
  for (int i = 0; i < 300; ++i)
    many.update(0.02);
  // Centring item 0 would need -100, so the lower bound of 0 holds.
  EXPECT_EQ(many.scroll(), 0);
}

TEST_F(Menu_layout_test, the_framed_menu_draws_frame_title_items_and_description) {
  // The offset rectangle and the background value 7 also reveal any drawing outside the menu's
  // box, since the whole frame is compared.
  const Rect rect(20, 30, 300, 200);
  Advanced_text_menu menu(U"Title", named_items({U"Alpha", U"Beta"}, U"Both do nothing at all"),
                          rect, {});
  menu.set_cur_item_id(1);
  Image frame(512, 384, 7);
  menu.draw(frame);

  // On a black box, inserting with max shows the lines as they are.
  Image expected(512, 384, 7);
  // The fill must come first, or it would cover the outlines and texts.
  draw_rect_filled(expected, rect, 0, blend_past);
  draw_rect_plain(expected, rect, 255);
  draw_rect_plain(expected, menu.item_area(), 255);
  draw_rect_plain(expected, *menu.desc_area(), 255);
  graphic::font->draw(expected, {27, 37}, U"Title", blend_past);
  // Lines start 14 right of and 11 below the corner of the item area and follow each other at 18
  // rows.
  graphic::font->draw(expected, {34, 30 + 25 + 11}, U"Alpha", blend_past);
  graphic::font->draw(expected, {34, 30 + 25 + 11 + 18}, U"Beta <", blend_past);
  draw_text_wrapped(expected, U"Both do nothing at all", *graphic::font, *menu.desc_area(),
                    {9, 11});
  EXPECT_EQ(rows_of(frame), rows_of(expected));
}

TEST_F(Menu_layout_test, scrolled_lines_are_clipped_inside_the_item_area) {
  const Rect rect(0, 0, 300, 225);
  Advanced_text_menu menu(U"T", numbered_items(30), rect, {.without_desc = true});
  menu.set_cur_item_id(29);
  // Enough updates for the scroll to come to rest at 358, which the positions below subtract.
  for (int i = 0; i < 300; ++i)
    menu.update(0.02);
  Image frame(300, 225, Pal8::black);
  menu.draw(frame);

  // At rest the last line lies at 29 × 18 + 11 − 358 in the area.
  const Veci last_line(14, 25 + 29 * 18 + 11 - 358);
  const Recti line_box(last_line, graphic::font->text_size(U"Item 30 <"));
  EXPECT_EQ(rows_of(cut(frame, line_box)),
            rows_of(cut(text_on_black(300, 225, last_line, U"Item 30 <"), line_box)));
  // Nothing touches the inside of the area's frame: its first and last rows and columns.
  for (int x = 1; x < 299; ++x) {
    // The area spans rows 25 to 224 and its outline takes both ends, so 26 and 223 are the
    // innermost rows that text could spill onto.
    EXPECT_EQ(frame(x, 26), Pal8(Pal8::black)) << x;
    EXPECT_EQ(frame(x, 223), Pal8(Pal8::black)) << x;
  }
  for (int y = 26; y < 224; ++y)
    EXPECT_EQ(frame(1, y), Pal8(Pal8::black)) << y;
  // Item 20 starts 5 rows above the area: only its rows below the inner outline show.
  const Veci line_20(14, 25 + 19 * 18 + 11 - 358);
  // The line starts at y = 20 and is 16 high, so cutting from row 27 leaves 9 rows.
  const Recti box_20(line_20.x, 27, graphic::font->text_width(U"Item 20"), line_20.y + 16 - 27);
  EXPECT_EQ(rows_of(cut(frame, box_20)),
            rows_of(cut(text_on_black(300, 225, line_20, U"Item 20"), box_20)));
  // Two black cuts would also be equal, so this makes sure that some text is visible in the first
  // row.
  EXPECT_GT(std::ranges::count(rows_of(cut(frame, box_20)).front(), 255), 0);
}

struct Table_fixture {
  // The cell lambdas write here through this, so the fixture must stay in place while its rows are
  // in use.
  std::set<int> asked; // rows whose first cell was drawn
  Items rows;
  // The width 0 lets the last column take the rest of the frame; with a first column of 330 it
  // reaches x = 511.
  const std::vector<Table_menu::Column> columns{{U"Name", 330}, {U"Info", 0}};

  explicit Table_fixture(int count) {
    for (int i = 0; i < count; ++i)
      rows.push_back(std::make_shared<Menu_item_table_row>(
          [] {}, std::vector<std::function<utf32()>>{[this, i] {
                                                       asked.insert(i);
                                                       return U"row " + to_utf32(std::to_string(i));
                                                     },
                                                     nullptr}));
  }
};

TEST_F(Menu_layout_test, a_table_shows_the_rows_around_the_cursor_with_the_current_one_white) {
  Table_fixture table(12);
  Table_menu menu(U"Languages", table.rows, table.columns, U"none");
  menu.set_cur_item_id(10);
  Image frame(512, 384, 7);
  menu.draw(frame);
  // Up to six rows are shown above the cursor, so row 10 puts row 4 on top, and the list ends with
  // row 11.
  EXPECT_EQ(table.asked, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11}));

  const Pal8 grey = blend_max(111, Pal8::black);
  EXPECT_EQ(frame(0, 28), Pal8(111));   // the header
  EXPECT_EQ(frame(511, 52), Pal8(111)); // the header's bottom is the first row's top
  // Row 10 is the seventh row shown, so six rows of 24 lie above it: 52 + 144 = 196.
  const int row_10_y = 52 + 6 * 24;
  // Probed at half the row's height, where the side lines and the column line cross but no
  // horizontal line does.
  for (const int x : {0, 329, 511})
    EXPECT_EQ(frame(x, row_10_y + 12), Pal8(Pal8::white)) << x;
  EXPECT_EQ(frame(0, row_10_y - 12), grey);
  EXPECT_EQ(frame(0, row_10_y + 24 + 12), grey);
  EXPECT_EQ(frame(0, row_10_y + 2 * 24 + 12), Pal8(Pal8::black)); // past the last row
  EXPECT_EQ(frame(200, 3), Pal8(Pal8::black));                    // cleared

  const Recti cell_10(7, row_10_y + 7, 100, 16);
  EXPECT_EQ(rows_of(cut(frame, cell_10)),
            rows_of(cut(text_on_black(512, 384, {7, row_10_y + 7}, U"row 10"), cell_10)));
  // Rows other than the current one draw their text with blend_readable, so the expected picture
  // must use it too.
  const Recti cell_9(7, row_10_y - 24 + 7, 100, 16);
  EXPECT_EQ(rows_of(cut(frame, cell_9)),
            rows_of(cut(text_on_black(512, 384, {7, row_10_y - 24 + 7}, U"row 9", blend_readable),
                        cell_9)));
  EXPECT_EQ(error_of([&] { menu.get_rect(); }), "need impl");
}

TEST_F(Menu_layout_test, a_table_draws_rows_until_the_bottom_of_the_frame) {
  Table_fixture table(20);
  Table_menu menu(U"T", table.rows, table.columns, {});
  Image frame(512, 384);
  menu.draw(frame);
  // The top at 364 still lies in the frame although its row would end at 388; the next top, 388,
  // is past the 384 rows.
  EXPECT_EQ(table.asked.size(), 14u); // tops at 52, 76, ..., 364
}

TEST_F(Menu_layout_test, an_empty_table_shows_its_empty_text_under_the_header) {
  const std::vector<Table_menu::Column> columns{{U"Name", 0}};
  Table_menu menu(U"T", {}, columns, U"Nothing here");
  Image frame(512, 384, 7);
  menu.draw(frame);
  // Row 52 holds the header's bottom line, so the comparison begins one row lower. The text sits 7
  // below that line, at 59.
  const Recti below_header(0, 53, 512, 384 - 53);
  EXPECT_EQ(rows_of(cut(frame, below_header)),
            rows_of(cut(text_on_black(512, 384, {7, 59}, U"Nothing here"), below_header)));

  Table_menu silent(U"T", {}, columns, {});
  // The frame still holds the text of the first menu, so this also shows that drawing clears it.
  silent.draw(frame);
  EXPECT_EQ(rows_of(cut(frame, below_header)), rows_of(Image(512, 384 - 53, Pal8::black)));
}

TEST_F(Menu_layout_test, an_action_may_replace_the_framed_menu_while_it_updates) {
  Unique<Menu> menu;
  // This vector shares ownership of the reset item, so the running action survives the deletion of
  // the menu that called it.
  auto items = named_items({U"a", U"b"});
  items[0] = std::make_shared<Menu_text_item>(U"reset", [&] {
    menu = std::make_unique<Advanced_text_menu>(U"new", named_items({U"c"}), Rect{});
  });
  menu = std::make_unique<Advanced_text_menu>(U"old", items, Rect{});
  menu->set_enable_callback([](Menu_item&) { ADD_FAILURE() << "the old menu is gone"; });
  // Clearing both states first makes enable and down count as fresh presses. The old menu would
  // handle down after enable, so its update has to stop once the action has replaced it.
  ryx::key_states = {};
  ryx::key_state(ryx::keycode::enable).current = true;
  ryx::key_state(ryx::keycode::down).current = true;
  ryx::any_key_event = true;
  menu->update(0.01);
  EXPECT_EQ(menu->items().size(), 1u);
  EXPECT_EQ(menu->cur_item_id(), 0u);
}

} // namespace
