/*
 * Runs a background pattern and a single palette list item with no menu around it: the scene
 * passes the left and right keys to the item itself and draws its text. Drawing goes from back to
 * front: pattern, palette strip, then texts.
 */
#include "game/scene/scene-boot.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/scene/darken-rect.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

// An empty setting is filled with a random name first.
Shared<bgp::Bgp> menu_background() {
  if (ryx::menu_bgp.empty())
    ryx::menu_bgp = bgp::random_name();
  return bgp::make(ryx::menu_bgp);
}

// Every palette index once, left to right.
void draw_palette_strip(Image& dst, int top, int height) {
  // The rows are clipped because the caller counts from the bottom: on an image 40 high, top is -8
  // and rows 0 to 15 are painted. On a width of 512, each index takes two columns.
  for (int y = std::max(top, 0); y < std::min(top + height, dst.h); ++y)
    for (int x = 0; x < dst.w; ++x)
      dst(x, y) = Pal8(x * 256 / dst.w);
}

// On a darkened strip, so it reads over any background.
void draw_centred(Image& dst, cr<Font_base> font, cr<utf32> text, int y) {
  const int width = font.text_width(text), x = (dst.w - width) / 2;
  darken_rect(dst, Rect(x - 4, y - 2, width + 8, font.text_height(text) + 4), 224);
  font.draw(dst, Veci(x, y), text, blend_past);
}

} // namespace

Scene_boot::Scene_boot() : palettes(palette_list_item()), background(menu_background()) {}

Scene_boot::~Scene_boot() = default;

void Scene_boot::update(Delta_time dt) {
  palettes->update(dt);
  if (is_pressed_once(ryx::keycode::left))
    palettes->minus();
  if (is_pressed_once(ryx::keycode::right))
    palettes->plus();
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  background->update(dt);
}

void Scene_boot::draw(Image& dst) {
  background->draw(dst);
  draw_palette_strip(dst, dst.h - 48, 24);
  // Until both fonts are loaded, only the pattern and the strip are drawn.
  if (!graphic::font || !graphic::font_big)
    return;
  const int middle = dst.h / 2;
  draw_centred(dst, *graphic::font_big, U"R.Y.X", middle - 90);
  draw_centred(dst, *graphic::font, get_locale_str("boot.hint"), middle - 30);
  draw_centred(dst, *graphic::font, palettes->to_text(), middle + 10);
  draw_centred(dst, *graphic::font, get_locale_str("boot.keys"), dst.h - 80);
}
