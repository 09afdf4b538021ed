/*
 * Lays out a framed menu once in the constructor, then scrolls and draws within those areas. Each
 * update lets the base class handle items and keys before the scroll eases towards the current
 * item. Drawing puts background and frames down first, then the title, the clipped item list and
 * the current description.
 */
#include "game/menu/advanced-text-menu.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/error.hpp"

namespace {

constexpr real title_h = 25;
constexpr real desc_share = 0.2857143f; // two sevenths of the height
constexpr Veci title_offset{7, 7};
constexpr Veci desc_offset{9, 11};
constexpr int item_x = 14;
constexpr int first_item_y = 11;
constexpr int line_gap = 2;
constexpr double scroll_speed = 8;

} // namespace

Advanced_text_menu::Advanced_text_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items,
                                       cr<Rect> rect, cr<Advanced_text_menu_config> config)
    : Menu(items),
      _title(title),
      _rect(rect.w == 0 && rect.h == 0 ? Rect(0, 0, graphic::width, graphic::height) : rect),
      _config(config) {
  // Called for its exception alone: update and draw dereference the font without a check.
  loaded_font(graphic::font);
  const auto [x, y, w, h] = _rect;
  _title_pos = Vec(x, y) + Vec(title_offset);
  if (config.without_desc) {
    _item_area = Rect(x, y + title_h, w, h - title_h);
    return;
  }
  // For a height of 350 the description share is about 100 and the title takes 25, which leaves
  // 225 for the items.
  const real items_h = h - (h * desc_share + title_h);
  _item_area = Rect(x, y + title_h, w, items_h);
  // Starts one pixel early so that the two frames share a line, and is one pixel taller to make up
  // for it: with a height of 350 it begins at 249, is 101 high and still ends at 350.
  _desc_area = Rect(x, y + title_h + items_h - 1, w, h - items_h - (title_h - 1));
}

Recti Advanced_text_menu::get_rect() const { throw ryx::Error("need impl"); }

void Advanced_text_menu::update(Delta_time dt) {
  if (!update_items_and_keys(dt))
    return;
  const auto line = static_cast<double>(graphic::font->h + line_gap);
  const double content = static_cast<double>(items().size()) * line;
  const double visible = _item_area.h;
  // A list that fits is pinned to the top, which also drops any earlier scroll.
  if (visible >= content) {
    _scroll = 0;
    return;
  }
  // Aims to put the current item at mid-height: with lines of 20 and 200 visible, item 12 gives
  // 240 - 100 = 140.
  const double target = static_cast<double>(cur_item_id()) * line - visible * 0.5;
  // Covers a share of the remaining distance, so the motion slows as it arrives: a dt of 0.0125
  // moves a tenth of the way.
  const double moved = std::lerp(static_cast<double>(_scroll), target, scroll_speed * dt);
  // The extra line at the lower end leaves room for the inset of the first item.
  _scroll = static_cast<real>(std::clamp(moved, 0.0, content - visible + line));
}

void Advanced_text_menu::draw(Image& dst) {
  draw_rect_filled(dst, _rect, _config.bg_color, _config.bg_bf);
  draw_rect(dst, _rect, _config.border_color, _config.border_bf);
  draw_rect(dst, _item_area, _config.border_color, _config.border_bf);
  if (_desc_area)
    draw_rect(dst, *_desc_area, _config.border_color, _config.border_bf);
  graphic::font->draw(dst, Veci(_title_pos), _title, blend_past);
  draw_items(dst);
  // Without items there is no current one to index, so the area stays blank.
  if (_desc_area && !items().empty())
    draw_text_wrapped(dst, items()[cur_item_id()]->get_description(), *graphic::font, *_desc_area,
                      desc_offset);
}

// Into an image of their own, so the lines are clipped by the area, then onto the frame.
void Advanced_text_menu::draw_items(Image& dst) {
  const Veci size(_item_area.size());
  // An area whose size an image cannot have shows no items, and the rest of the menu is still
  // drawn.
  if (!Image::size_check(size.x, size.y))
    return;
  _items_image.init(size.x, size.y, Pal8::black);
  const Font_base& font = *graphic::font;
  for (std::size_t i = 0; i < items().size(); ++i) {
    utf32 text = items()[i]->to_text();
    if (i == cur_item_id())
      text += U" <";
    const int text_h = font.text_height(text);
    const auto y = static_cast<int>(
        static_cast<real>((text_h + line_gap) * static_cast<int>(i) + first_item_y) - _scroll);
    if (y + text_h + font.h >= 0 && y < size.y) // lines far outside would only be clipped
      font.draw(_items_image, {item_x, y}, text, blend_past);
  }
  // Drawn after the lines, so that it cuts their pixels just inside the frame.
  draw_rect_plain(_items_image, Rect(1, 1, size.x - 2, size.y - 2), Pal8::black);
  insert_max(dst, _items_image, _item_area.pos());
}
