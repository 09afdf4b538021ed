// The framed layout of the option scenes: a title, an item area that scrolls towards the current
// item and, below it, the description of the current item.
#pragma once

#include <optional>

#include "engine/graphic/image/blend.hpp"
#include "game/menu/menu.hpp"

// The defaults make an opaque black window with white frames.
struct Advanced_text_menu_config {
  bool without_desc = false; // no description area
  Pal8 border_color = Pal8::white;
  Pal8 bg_color = Pal8::black;
  blend_pf border_bf = blend_past;
  blend_pf bg_bf = blend_past;
};

class Advanced_text_menu : public Menu {
public:
  // A rectangle of width and height 0 takes the whole canvas. Throws ryx::Error when the font
  // is not loaded.
  Advanced_text_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items, cr<Rect> rect,
                     cr<Advanced_text_menu_config> config = {});

  void draw(Image& dst) override;
  // The base update, then the scrolling.
  void update(Delta_time dt) override;
  // Throws ryx::Error: the layout has no single box.
  Recti get_rect() const override;

  Vec title_pos() const { return _title_pos; }
  cr<Rect> item_area() const { return _item_area; }
  cr<std::optional<Rect>> desc_area() const { return _desc_area; }
  real scroll() const { return _scroll; }

private:
  utf32 _title;
  Vec _title_pos;
  Rect _rect;
  Rect _item_area;
  std::optional<Rect> _desc_area;
  real _scroll = 0; // pixels of the item list above the item area
  Advanced_text_menu_config _config;
  Image _items_image; // kept between draws, so drawing does not allocate

  void draw_items(Image& dst);
};
