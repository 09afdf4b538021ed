/*
 * Shows how a palette looks on a test image while it is being chosen. init_menu builds the items,
 * and update and draw read the state in Impl: show_ball decides whether the ball moves and is
 * drawn, hide_menu whether the menu and the strip appear. The hide item sets hide_menu, and update
 * clears it again on a key.
 */
#include "game/scene/scene-palette-select.hpp"

#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/bouncing-ball.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/test-image.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_palette_select>("palette select");

constexpr Vec menu_pos{30, 25};
constexpr int strip_h = 11;

// Every palette entry once, left to right, in a black and a white frame.
void draw_palette_strip(Image& dst, Veci origin) {
  // The column number is itself the colour, so column 0 shows entry 0 and the last column entry
  // palette_size - 1.
  for (int y = 0; y < strip_h; ++y)
    for (int i = 0; i < palette_size; ++i)
      dst.set(origin.x + i, origin.y + y, i, blend_past);
  // With 256 entries the strip is 256 x 11, the black frame around it 258 x 13 and the white one
  // outside that 260 x 15, so neither covers an entry.
  draw_rect_plain(dst, Rect(origin.x - 1, origin.y - 1, palette_size + 2, strip_h + 2),
                  Pal8::black);
  draw_rect_plain(dst, Rect(origin.x - 2, origin.y - 2, palette_size + 4, strip_h + 4),
                  Pal8::white);
}

} // namespace

struct Scene_palette_select::Impl {
  Unique<Menu> menu;
  Unique<Bouncing_ball> ball = std::make_unique<Bouncing_ball>();
  bool show_ball = true;
  bool hide_menu = false;
  Timer hide_timer = Timer::of_period(0.25); // how often a hidden menu checks for a key

  Impl() { init_menu(); }

  // The cursor starts on the first item.
  void init_menu() {
    const std::vector<Shared<Menu_item>> items{
        palette_list_item(),
        make_test_image_list_item(),
        std::make_shared<Menu_bool_item>(get_locale_str("palette_select.show_gb"), show_ball),
        std::make_shared<Menu_text_item>(get_locale_str("common.hide_nemu"),
                                         [this] { hide_menu = true; }),
        std::make_shared<Menu_text_item>(get_locale_str("common.reset"),
                                         [this] {
                                           select_palette(graphic::default_palette_file);
                                           init_menu();
                                         }),
        std::make_shared<Menu_text_item>(get_locale_str("common.back"),
                                         [] { ryx::scene_mgr.leave(); }),
    };
    menu = std::make_unique<Text_menu>(items, menu_pos, Text_menu_config{.draw_bg = true});
  }
};

Scene_palette_select::Scene_palette_select() : impl(std::make_unique<Impl>()) {}

Scene_palette_select::~Scene_palette_select() = default;

void Scene_palette_select::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->menu->update(dt);
  if (impl->show_ball)
    impl->ball->update(dt);
  // The timer is reached only with the menu hidden, and the keys only when a period has ended, so
  // a key must be down at that moment to bring the menu back.
  if (impl->hide_menu && impl->hide_timer.update(dt) != 0 && ryx::any_key_down())
    impl->hide_menu = false;
}

void Scene_palette_select::draw(Image& dst) {
  draw_test_image(dst);
  if (impl->show_ball)
    impl->ball->draw(dst);
  // A hidden menu takes the strip with it, leaving the picture below uncovered.
  if (impl->hide_menu)
    return;
  impl->menu->draw(dst);
  const Recti box = impl->menu->get_rect();
  // The white frame reaches 2 pixels out from this origin, so its left edge lines up with the menu
  // box and a gap of 9 pixels stays between them.
  draw_palette_strip(dst, {box.x + 2, box.y + box.h + 11});
}

const Menu& Scene_palette_select::menu() const { return *impl->menu; }

const Bouncing_ball& Scene_palette_select::ball() const { return *impl->ball; }
