// The plain layout: the item lines as one block of text at a position, the current one marked
// with " <", optionally on a filled and outlined box.
#pragma once

#include "engine/graphic/font/font-base.hpp"
#include "engine/graphic/image/blend.hpp"
#include "game/menu/menu.hpp"

// The defaults are what every scene uses but the two flags.
struct Text_menu_config {
  bool draw_bg = false;       // the box behind the text
  bool use_mono_font = false; // graphic::font_mono in place of graphic::font
  Pal8 bg_color = Pal8::black;
  Pal8 border_color = Pal8::white;
  blend_pf bg_bf = blend_readable;
  blend_pf border_bf = blend_diff;
  blend_pf text_bf = blend_max;
  int margin = 9; // between the text and the box, on each side
};

class Text_menu : public Menu {
public:
  // Throws ryx::Error when the chosen font is not loaded.
  Text_menu(cr<std::vector<Shared<Menu_item>>> items, cr<Vec> pos,
            cr<Text_menu_config> config = {});

  void draw(Image& dst) override;
  // The box: the text block grown by the margin, truncated to whole pixels.
  Recti get_rect() const override;

  // Every item's line, " <" after the current one.
  utf32 text() const;

private:
  Text_menu_config _config;
  Vec _pos; // top-left of the text
  const Font_base* _font;
};
