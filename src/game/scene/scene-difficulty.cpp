/*
 * Offers two starts, a difficulty list and an exit, and turns a start into a loading scene whose
 * task adds the game scene. The difficulty lives in the global ryx::difficulty, which the list
 * reads and writes, so the game scene is given only the tutorial flag.
 */
#include "game/scene/scene-difficulty.hpp"

#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_difficulty>("difficulty");

// A start chosen in the tick the scene leaves would put the run over the main menu.
void start(bool tutorial) {
  if (ryx::scene_mgr.leaving())
    return;
  if (tutorial) {
    ryx::scene_mgr.add(loading_for_game(true));
    return;
  }
  // need_tutorial is cleared inside the loading task, not when the item is chosen, so it stays set
  // until that task runs. The tutorial start leaves it unchanged.
  ryx::scene_mgr.add(std::make_shared<Scene_loading>([] {
    ryx::need_tutorial = false;
    ryx::scene_mgr.add(std::make_shared<Scene_game>(false));
  }));
}

// The place of a name in the array is the stored value and also builds the locale keys: level 2
// gives "difficulty_select.difficulty.hardcore". Reordering the names would change what each entry
// sets.
Shared<Menu_item> difficulty_item() {
  static constexpr Cstr names[]{"easy", "normal", "hardcore"}; // by ryx::difficulty
  std::vector<Menu_list_item::Item> entries;
  for (std::uint8_t level = 0; level < std::size(names); ++level) {
    const Str name = names[level];
    // The level is captured by value, as the loop variable is gone when the action runs.
    entries.push_back({get_locale_str("difficulty_select.difficulty." + name),
                       get_locale_str("difficulty_select.description.difficulty." + name),
                       [level] { ryx::difficulty = level; }});
  }
  return std::make_shared<Menu_list_item>(get_locale_str("difficulty_select.difficulty.title"),
                                          entries,
                                          [] { return static_cast<std::size_t>(ryx::difficulty); });
}

} // namespace

Shared<Scene> loading_for_game(bool tutorial) {
  return std::make_shared<Scene_loading>(
      [tutorial] { ryx::scene_mgr.add(std::make_shared<Scene_game>(tutorial)); });
}

Scene_difficulty::Scene_difficulty() {
  // Set before the list is built, whose getter reads this global.
  ryx::difficulty = ryx::difficulty_normal;
  Shared<Menu_item> space = std::make_shared<Menu_text_item>(
      get_locale_str("difficulty_select.start"), [] { start(false); });
  Shared<Menu_item> tutorial = std::make_shared<Menu_text_item>(
      get_locale_str("difficulty_select.start_tutorial"), [] { start(true); });
  // The swap puts the tutorial first while it is still needed. From here on the two names only
  // mean first and second place.
  if (ryx::need_tutorial)
    std::swap(space, tutorial);
  const std::vector<Shared<Menu_item>> items{
      space,
      tutorial,
      difficulty_item(),
      std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                       [] { ryx::scene_mgr.leave(); }),
  };
  _menu = std::make_shared<Advanced_text_menu>(get_locale_str("difficulty_select.title"), items,
                                               Rect(0, 0, 0, 0));
}

Scene_difficulty::~Scene_difficulty() = default;

void Scene_difficulty::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  _menu->update(dt);
}

void Scene_difficulty::draw(Image& dst) { _menu->draw(dst); }
