/*
 * Builds a menu whose lines act on the program's settings directly, so there is no separate copy
 * to confirm or discard. The switches are given the setting itself by reference, and the priority
 * entries run a function of their own. The menu is made once, in the constructor, and both Escape
 * and the exit line leave the scene.
 */
#include "game/scene/scene-game-options.hpp"

#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/priority.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_game_options>("game options");

// Each entry stores its level and applies it.
Shared<Menu_item> priority_menu_item() {
  // The position in this array is the number stored in ryx::priority: level 2 reads the texts
  // game_opts.priority.high and game_opts.priority.high_desc and calls set_priority(2). Reordering
  // the names changes what a stored number means, and the loop bound must match the array's
  // length.
  static constexpr Cstr levels[]{"low", "normal", "high", "realtime"};
  std::vector<Menu_list_item::Item> entries;
  for (int level = 0; level < 4; ++level) {
    const Str key = Str("game_opts.priority.") + levels[level];
    entries.push_back({get_locale_str(key), get_locale_str(key + "_desc"), [level] {
                         ryx::priority = level;
                         set_priority(level);
                       }});
  }
  // The stored priority serves as an index into entries, so it has to lie from 0 to 3; a negative
  // one would become a huge std::size_t.
  return std::make_shared<Menu_list_item>(get_locale_str("game_opts.priority.title"), entries,
                                          [] { return static_cast<std::size_t>(ryx::priority); });
}

// The setting must outlive the item, as the globals passed here do. The key "game_opts.rnd_pal"
// leads to the texts game_opts.rnd_pal.title and game_opts.rnd_pal.desc.
Shared<Menu_item> setting_switch(cr<Str> key, bool& setting) {
  return std::make_shared<Menu_bool_item>(get_locale_str(key + ".title"), setting,
                                          get_locale_str(key + ".desc"));
}

} // namespace

struct Scene_game_options::Impl {
  Unique<Advanced_text_menu> menu;

  Impl() { init_menu(); }

  void init_menu() {
    const std::vector<Shared<Menu_item>> items{
        std::make_shared<Menu_text_item>(
            get_locale_str("nickname.title"),
            [] { ryx::scene_mgr.add(std::make_shared<Scene_nickname>()); }),
        setting_switch("game_opts.rnd_pal", ryx::rnd_pal_after_death),
        setting_switch("game_opts.collider_autoopt", ryx::collider_autoopt),
        priority_menu_item(),
        std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                         [] { ryx::scene_mgr.leave(); }),
    };
    menu = std::make_unique<Advanced_text_menu>(get_locale_str("game_opts.title"), items,
                                                Rect(0, 0, 0, 0));
  }
};

Scene_game_options::Scene_game_options() : impl(std::make_unique<Impl>()) {}

Scene_game_options::~Scene_game_options() = default;

const Menu& Scene_game_options::menu() const { return *impl->menu; }

void Scene_game_options::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->menu->update(dt);
}

void Scene_game_options::draw(Image& dst) { impl->menu->draw(dst); }
