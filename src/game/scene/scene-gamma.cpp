/*
 * Shows the gamma control beside a test chart and changes the window mode and palette for as long
 * as the scene exists. The lifetime of Impl does the bookkeeping: its constructor saves both
 * values and replaces them, and its destructor puts them back. The gamma itself goes straight to
 * ryx::set_gamma and is not among the saved values.
 */
#include "game/scene/scene-gamma.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_gamma>("gamma");

constexpr int chart_right_gap = 15, chart_y = 60;

} // namespace

struct Scene_gamma::Impl {
  Unique<Menu> menu;
  Shared<Sprite> test_image; // null when the chart is missing: nothing is drawn then
  bool saved_fullscreen = false;
  Str saved_palette;

  Impl() {
    init_menu();
    test_image = ryx::store_sprite.find("graphic/images/misc/gamma test.png");
    // Both values must be read ahead of the calls that change them, or the destructor could bring
    // back the scene's own window mode and palette.
    saved_fullscreen = graphic::fullscreen;
    ryx::set_fullscreen(false);
    saved_palette = graphic::palette_file;
    ryx::init_palette_from_archive(graphic::default_palette_file);
  }

  // Tied to destruction and not to a menu line, so the exit line, the reset, Escape and a removal
  // together with other scenes all restore the same way.
  ~Impl() {
    ryx::set_fullscreen(saved_fullscreen);
    ryx::init_palette_from_archive(saved_palette);
  }

  void init_menu() {
    const std::vector<Shared<Menu_item>> items{
        std::make_shared<Menu_double_item>(
            get_locale_str("graphic_menu.gamma.gamma_value"), [] { return graphic::gamma; },
            [](double gamma) { ryx::set_gamma(gamma); }, 0.005,
            get_locale_str("graphic_menu.gamma.description.gamma_value")),
        std::make_shared<Menu_text_item>(get_locale_str("common.reset"),
                                         [] {
                                           // A gamma of 1.0 is the neutral value; the scene then
                                           // closes without a further look at the chart.
                                           ryx::set_gamma(1.0);
                                           ryx::scene_mgr.leave();
                                         }),
        std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                         [] { ryx::scene_mgr.leave(); }),
    };
    menu = std::make_unique<Advanced_text_menu>(get_locale_str("graphic_menu.gamma.title"), items,
                                                Rect{});
  }
};

Scene_gamma::Scene_gamma() : impl(std::make_unique<Impl>()) {}

Scene_gamma::~Scene_gamma() = default;

void Scene_gamma::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->menu->update(dt);
}

void Scene_gamma::draw(Image& dst) {
  impl->menu->draw(dst);
  // Placed from the right edge: with a graphic::width of 512 and a chart 200 wide, x is 512 - 200
  // - 15 = 297. Drawn after the menu, the chart is blended with whatever the menu left there.
  if (const Sprite* chart = impl->test_image.get())
    insert(dst, *chart, Vec(graphic::width - chart->image.w - chart_right_gap, chart_y),
           blend_diff);
}

const Menu& Scene_gamma::menu() const { return *impl->menu; }
