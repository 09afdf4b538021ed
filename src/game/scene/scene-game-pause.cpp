/*
 * Offers the ways out of a paused game, which differ in how many scenes they take off the stack.
 * Continuing takes off this scene alone and wakes the sounds, while the way to the main menu takes
 * off four. Both do their follow-up work only when leave() reports success.
 */
#include "game/scene/scene-game-pause.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/scene/scene-options.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_game_pause>("game pause");

// The game scene below is on top again from the next tick.
void continue_game() {
  if (ryx::scene_mgr.leave())
    resume_all_sounds();
}

// Pause, game, loading and difficulty: the main menu is on top from the next tick.
void to_main_menu() {
  // The count relies on the order in which the scenes were stacked, so a scene added between them
  // would change it. The replay is dropped before the game scene is destroyed, whose destructor
  // then finds none to close.
  if (ryx::scene_mgr.leave(4))
    ryx::replay.reset();
}

Shared<Menu_item> text_item(cr<Str> key, cr<std::function<void()>> action) {
  return std::make_shared<Menu_text_item>(get_locale_str(key), action);
}

} // namespace

Scene_game_pause::Scene_game_pause() {
  const std::vector<Shared<Menu_item>> items{
      text_item("common.continue", continue_game),
      text_item("options.title", [] { ryx::scene_mgr.add(std::make_shared<Scene_options>()); }),
      text_item("pause.screenshot", [] { ryx::make_screenshot(); }),
      palette_list_item(),
      text_item("pause.main_menu", to_main_menu),
      text_item("pause.game_exit", [] { ryx::soft_exit(); }),
  };
  _menu = std::make_shared<Text_menu>(items, Vec(60, 80));
}

Scene_game_pause::~Scene_game_pause() = default;

const Menu& Scene_game_pause::menu() const { return *_menu; }

void Scene_game_pause::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    continue_game();
  _menu->update(dt);
}

void Scene_game_pause::draw(Image& dst) {
  // The fill covers the whole canvas, so it has to come before the menu and the caption.
  dst.fill(Pal8::black);
  _menu->draw(dst);
  loaded_font(graphic::font).draw(dst, {30, 40}, U"Заглушка паузы игры", blend_max);
}
