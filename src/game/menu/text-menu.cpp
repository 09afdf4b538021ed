/*
 * Joins the item lines into one string, which is both measured for the box and drawn. The text is
 * not cached but rebuilt on demand, so changed item values show on the next draw. The box follows
 * its size, cursor marker included.
 */
#include "game/menu/text-menu.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/util/draw.hpp"

Text_menu::Text_menu(cr<std::vector<Shared<Menu_item>>> items, cr<Vec> pos,
                     cr<Text_menu_config> config)
    : Menu(items),
      _config(config),
      _pos(pos),
      _font(&loaded_font(config.use_mono_font ? graphic::font_mono : graphic::font)) {}

utf32 Text_menu::text() const {
  utf32 text;
  for (std::size_t i = 0; i < items().size(); ++i) {
    if (i > 0)
      text += U'\n';
    text += items()[i]->to_text();
    if (i == cur_item_id())
      text += U" <";
  }
  return text;
}

Recti Text_menu::get_rect() const {
  const int margin = _config.margin;
  // For a text at (20, 30) and a margin of 9 the box starts at (11, 21) and is 18 larger both
  // ways.
  return {Veci(_pos - Vec(margin, margin)),
          _font->text_size(text()) + Veci(2 * margin, 2 * margin)};
}

void Text_menu::draw(Image& dst) {
  if (_config.draw_bg) {
    const Recti box = get_rect();
    const Rect area(box.x, box.y, box.w, box.h);
    draw_rect_filled(dst, area, _config.bg_color, _config.bg_bf);
    draw_rect(dst, area, _config.border_color, _config.border_bf);
  }
  _font->draw(dst, Veci(_pos), text(), _config.text_bf);
}
