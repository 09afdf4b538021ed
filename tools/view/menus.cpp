// Draws the three menu layouts on canvases of the game's size:
//   text.png: a boxed text menu over clouds, the cursor on the second line
//   advanced.png: the framed window with 30 items, scrolled to rest on the last one
//   table.png: a two-column table of 12 rows, the cursor on row 10
#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/value-noise.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/table-row.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/table-menu.hpp"
#include "game/menu/text-menu.hpp"
#include "util/unicode.hpp"

namespace {

constexpr int canvas_w = 512, canvas_h = 384;

using Items = std::vector<Shared<Menu_item>>;

utf32 number(int n) { return to_utf32(std::to_string(n)); }

Image text_menu() {
  Image canvas(canvas_w, canvas_h);
  value_noise(canvas, {1, 2}, 3, 2, 0.6f, 1);
  Items items;
  for (const utf32 name : {U"Alpha", U"Beta", U"Gamma"})
    items.push_back(std::make_shared<Menu_text_item>(name));
  Text_menu menu(items, {30, 45}, {.draw_bg = true});
  menu.set_cur_item_id(1);
  menu.draw(canvas);
  return canvas;
}

Image advanced_menu() {
  Items items;
  for (int i = 1; i <= 30; ++i)
    items.push_back(std::make_shared<Menu_text_item>(
        U"Item " + number(i), nullptr, nullptr,
        U"The description of item " + number(i) +
            U": a few words about what it changes, long enough to wrap onto a second line "
            U"of the description area."));
  Advanced_text_menu menu(U"Options", items, {});
  menu.set_cur_item_id(items.size() - 1);
  for (int step = 0; step < 240; ++step)
    menu.update(1.0 / 60);
  Image canvas(canvas_w, canvas_h, Pal8::black);
  menu.draw(canvas);
  return canvas;
}

Image table_menu() {
  Items rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back(std::make_shared<Menu_item_table_row>(
        [] {}, std::vector<std::function<utf32()>>{[i] { return U"Row " + number(i); },
                                                   [i] { return U"cell " + number(i * 7); }}));
  Table_menu menu(U"Table", rows, {{U"Name", 330}, {U"Value", 0}}, U"No rows");
  menu.set_cur_item_id(10);
  Image canvas(canvas_w, canvas_h);
  menu.draw(canvas);
  return canvas;
}

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "OUT_DIR", 1, [](cr<Strs> args) {
    open_built_assets();
    load_fonts();
    const Str dir = args[0] + "/";
    save(text_menu(), dir + "text.png");
    save(advanced_menu(), dir + "advanced.png");
    save(table_menu(), dir + "table.png");
  });
}
