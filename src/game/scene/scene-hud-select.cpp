/*
 * Lists every registered HUD as a switch in a menu drawn over a picture of the current one. The
 * menu and the picture share no state of their own: a switch writes the global hud_name through
 * choose_hud, and the next draw reads it back to find the picture. The sprite is kept between
 * frames, so an unchanged choice costs only a string comparison.
 */
#include "game/scene/scene-hud-select.hpp"

#include <optional>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/hud/current-hud.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_hud_select>("HUD select");

void choose_hud(cr<Str> name) {
  ryx::hud_name = name;
  ryx::hud = make_hud(name);
}

} // namespace

Str hud_preview_path(cr<Str> hud_name) { return "graphic/images/HUD/" + hud_name + ".png"; }

struct Scene_hud_select::Impl {
  Unique<Advanced_text_menu> menu;
  // Empty until the first draw, and an empty optional equals no string, so the first call looks
  // the picture up whatever the name.
  std::optional<Str> preview_name; // the HUD whose picture was looked up last
  // Shared ownership keeps the sprite alive behind the raw pointer that preview_of returns; the
  // next change of HUD replaces it.
  Shared<Sprite> preview;

  Impl() {
    std::vector<Shared<Menu_item>> items;
    for (const auto& entry : g_huds) {
      // The lower-case name is compared and stored, while the item shows the registry's own
      // spelling. The getter lowers hud_name too, so a setting in another case still marks its
      // switch.
      const Str name = str_tolower(entry.first);
      // Any key selects; a switch never turns itself off.
      items.push_back(std::make_shared<Menu_bool_item>(
          utf8_to_32(entry.first), [name] { return str_tolower(ryx::hud_name) == name; },
          [name](bool) { choose_hud(name); }));
    }
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("hud_select.default"),
                                                     [] { choose_hud("asci"); }));
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                                     [] { ryx::scene_mgr.leave(); }));
    menu = std::make_unique<Advanced_text_menu>(get_locale_str("hud_select.title"), items,
                                                Rect(30, 30, 210, 130),
                                                Advanced_text_menu_config{.without_desc = true});
  }

  // Looks the picture up again only when the choice has changed.
  const Sprite* preview_of(cr<Str> hud_name) {
    // The name is remembered even when the lookup gives null, so a HUD without a picture is not
    // searched for again in each frame.
    if (preview_name != hud_name) {
      preview_name = hud_name;
      preview = ryx::store_sprite.find(hud_preview_path(hud_name));
    }
    return preview.get();
  }
};

Scene_hud_select::Scene_hud_select() : impl(std::make_unique<Impl>()) {}

Scene_hud_select::~Scene_hud_select() = default;

const Menu& Scene_hud_select::menu() const { return *impl->menu; }

void Scene_hud_select::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  // The menu is updated even in the tick where Escape leaves, so impl must still exist after
  // leave().
  impl->menu->update(dt);
}

// A picture of another size than the frame is clipped at its top-left corner.
void Scene_hud_select::draw(Image& dst) {
  // Clears what a missing or smaller picture would leave uncovered from the previous frame.
  dst.fill(Pal8::black);
  if (const Sprite* preview = impl->preview_of(ryx::hud_name)) {
    insert_fast(dst, preview->image);
  } else {
    // The offset is fixed and not measured from the text: a width of 640 would start it at x =
    // 290.
    const Veci at(graphic::width / 2 - 30, graphic::height / 2);
    loaded_font(graphic::font).draw(dst, at, get_locale_str("hud_select.no_image"), blend_past);
  }
  impl->menu->draw(dst);
}
