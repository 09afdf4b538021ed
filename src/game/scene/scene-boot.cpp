#include "game/scene/scene-boot.hpp"

#include <cmath>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

// Grey bands that drift upwards, dark enough to read text over.
void draw_bands(Image& dst, Seconds time) {
  for (int y = 0; y < dst.h; ++y) {
    const double wave = std::sin(y * 0.045 + time * 1.5) + 0.5 * std::sin(y * 0.013 - time * 0.7);
    const int grey = 24 + static_cast<int>(16 * wave);
    std::fill(dst.row(y), dst.row(y) + dst.w, Pal8(grey));
  }
}

// Every palette index once, left to right.
void draw_palette_strip(Image& dst, int top, int height) {
  for (int y = std::max(top, 0); y < std::min(top + height, dst.h); ++y)
    for (int x = 0; x < dst.w; ++x)
      dst(x, y) = Pal8(x * 256 / dst.w);
}

void draw_centred(Image& dst, cr<Font_base> font, cr<utf32> text, int y) {
  font.draw(dst, Veci((dst.w - font.text_width(text)) / 2, y), text, blend_past);
}

} // namespace

Scene_boot::Scene_boot() : palettes(palette_list_item()) {}

Scene_boot::~Scene_boot() = default;

void Scene_boot::update(Delta_time dt) {
  time += dt;
  palettes->update(dt);
  if (is_pressed_once(ryx::keycode::left))
    palettes->minus();
  if (is_pressed_once(ryx::keycode::right))
    palettes->plus();
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.back();
}

void Scene_boot::draw(Image& dst) {
  draw_bands(dst, time);
  draw_palette_strip(dst, dst.h - 48, 24);
  if (!graphic::font || !graphic::font_big)
    return;
  const int middle = dst.h / 2;
  draw_centred(dst, *graphic::font_big, U"R.Y.X", middle - 90);
  draw_centred(dst, *graphic::font, get_locale_str("boot.hint"), middle - 30);
  draw_centred(dst, *graphic::font, palettes->to_text(), middle + 10);
  draw_centred(dst, *graphic::font, get_locale_str("boot.keys"), dst.h - 80);
}
