// Drawing the menu layouts, beside a canvas copy ("x_memcpy") and beside one whole-canvas
// insert through blend_max ("x_insert_max"), measured in the same run.
#include <benchmark/benchmark.h>

#include "devkit/stopwatch.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "support/canvas-copy.hpp"
#include "util/unicode.hpp"

namespace {

using bench::measure;
using bench::test_canvas;

// Each menu benchmark calls this itself, so any of them can run alone or in any order and the
// fonts are still loaded once.
void load_fonts_once() {
  if (!graphic::font)
    load_fonts();
}

// Seconds of one insert(dst, src, {}, blend_max) of the whole canvas.
double insert_max_seconds() {
  // Measured on the first call only and then reused, so all menus of a run are divided by the same
  // yardstick.
  static const double seconds = [] {
    const Image src = test_canvas();
    Image dst = test_canvas();
    constexpr int inserts = 200;
    const Stopwatch watch;
    for (int i = 0; i < inserts; ++i) {
      insert(dst, src, {}, blend_max);
      // Makes the compiler treat the written pixels as used, so the repeated inserts are not
      // dropped or merged.
      benchmark::ClobberMemory();
    }
    return watch.seconds() / inserts;
  }();
  return seconds;
}

void measure_menu(benchmark::State& state, Menu& menu) {
  Image canvas = test_canvas();
  const double seconds = measure(state, [&] { menu.draw(canvas); });
  // The yardstick is asked for only after the menu's timing loop has ended, so its 200 inserts
  // never count as menu time.
  state.counters["x_insert_max"] = seconds / insert_max_seconds();
}

// Numbers run from 1 to count. Without descriptions the last text is empty: a count of 6 gives
// "Item 1" to "Item 6" and nothing more.
std::vector<Shared<Menu_item>> numbered_items(int count, bool with_desc) {
  std::vector<Shared<Menu_item>> items;
  for (int i = 1; i <= count; ++i) {
    const utf32 number = to_utf32(std::to_string(i));
    items.push_back(std::make_shared<Menu_text_item>(
        U"Item " + number, nullptr, nullptr,
        with_desc ? U"What item " + number + U" changes, in a sentence that wraps once" : U""));
  }
  return items;
}

void advanced_text_menu_27_items(benchmark::State& state) {
  load_fonts_once();
  Advanced_text_menu menu(U"Options", numbered_items(27, true), {});
  menu.set_cur_item_id(13);
  measure_menu(state, menu);
}
BENCHMARK(advanced_text_menu_27_items);

void text_menu_6_items(benchmark::State& state) {
  load_fonts_once();
  Text_menu menu(numbered_items(6, false), {30, 45}, {.draw_bg = true});
  measure_menu(state, menu);
}
BENCHMARK(text_menu_6_items);

} // namespace
