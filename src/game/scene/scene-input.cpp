/*
 * Turns a fixed table of game keys into menu items that re-bind them, followed by a reset item and
 * an exit item. The menu holds no copy of the bindings: each item carries only its key code and
 * asks the input code for the key's name. A re-binding therefore shows without building the menu
 * again.
 */
#include "game/scene/scene-input.hpp"

#include <algorithm>

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/leave-and-save.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_input>("input");

using ryx::keycode;

// In the order of the menu; the other game keys cannot be re-bound here.
constexpr std::pair<Cstr, keycode> bindable_keys[]{
    {"input.up", keycode::up},           {"input.down", keycode::down},
    {"input.left", keycode::left},       {"input.right", keycode::right},
    {"input.shoot", keycode::shoot},     {"input.bomb", keycode::bomb},
    {"input.enable", keycode::enable},   {"input.escape", keycode::escape},
    {"input.fulscrn", keycode::fulscrn}, {"input.screenshot", keycode::screenshot},
    {"input.focus", keycode::focus},     {"input.mode", keycode::mode},
};

} // namespace

void add_menu_item(std::vector<Shared<Menu_item>>& items, cr<Keys_info> keys, cr<Str> locale_key,
                   ryx::keycode code) {
  // Searches the entries by their key member; `keys` serves only this test and is not kept by the
  // item.
  if (std::ranges::find(keys, code, &Key_info::key) == keys.end())
    return;
  // Both lambdas hold the code by value, so they stay valid after the arguments of this call are
  // gone.
  items.push_back(std::make_shared<Menu_text_item>(
      get_locale_str(locale_key), [code] { ryx::rebind_key(code); },
      [code] { return key_name(code); }));
}

Scene_input::Scene_input() { init_menu(); }

Scene_input::~Scene_input() = default;

void Scene_input::init_menu() {
  std::vector<Shared<Menu_item>> items;
  for (const auto& [locale_key, code] : bindable_keys)
    add_menu_item(items, ryx::keys_info, locale_key, code);
  // The keymap is reset before leave_and_save, so that the defaults are what gets saved.
  items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.reset"), [] {
    ryx::reset_keymap();
    leave_and_save();
  }));
  items.push_back(
      std::make_shared<Menu_text_item>(get_locale_str("input.exit_and_save"), leave_and_save));
  // The first item lies 15 pixels below the title, which draw puts at (30, 30). The assignment
  // drops this scene's hold on the previous menu, so a reference taken from menu() earlier must
  // not be used after init_menu.
  _menu = std::make_shared<Text_menu>(items, Vec(30, 45)); // no box
}

const Menu& Scene_input::menu() const { return *_menu; }

void Scene_input::update(Delta_time dt) {
  // Escape leaves directly, without the leave_and_save that the last two items go through.
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  _menu->update(dt);
}

void Scene_input::draw(Image& dst) {
  dst.fill(Pal8::black);
  loaded_font(graphic::font).draw(dst, Veci(30, 30), get_locale_str("options.input"), blend_max);
  _menu->draw(dst);
}
