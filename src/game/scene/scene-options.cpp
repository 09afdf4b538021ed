/*
 * Turns a menu file into live entries whose actions add a settings scene to the scene manager.
 * options_actions maps the names in the file to open<T>, load_json_menu joins the two, and update
 * watches the manager for a removed scene to load the file again.
 */
#include "game/scene/scene-options.hpp"

#include "engine/input/key-states.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/scene/scene-version-info.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_options>("options");

// One function per scene type, so that its plain address fits into the action table; the scene is
// constructed when the entry is chosen, not with the table.
template <class T>
void open() {
  ryx::scene_mgr.add(std::make_shared<T>());
}

} // namespace

Menu_actions options_actions() {
  return {
      {"graphic_opts", open<Scene_graphic>},  {"hud_opts", open<Scene_hud_select>},
      {"input_opts", open<Scene_input>},      {"game_opts", open<Scene_game_options>},
      {"bgp_select", open<Scene_bgp_select>}, {"version_info", open<Scene_version_info>},
  };
}

struct Scene_options::Impl {
  Unique<Advanced_text_menu> menu;

  Impl() { init_menu(); }

  void init_menu() {
    // Loaded before the old menu is replaced, so an exception here leaves that one in place.
    const Json_menu loaded = load_json_menu(options_menu_file, options_actions());
    menu = std::make_unique<Advanced_text_menu>(loaded.title, loaded.items, Rect(0, 0, 0, 0));
  }
};

Scene_options::Scene_options() : impl(std::make_unique<Impl>()) {}

Scene_options::~Scene_options() = default;

const Menu& Scene_options::menu() const { return *impl->menu; }

// The keys of this tick act on the old menu before a rebuild.
void Scene_options::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->menu->update(dt);
  if (ryx::scene_mgr.status().removed)
    impl->init_menu();
}

void Scene_options::draw(Image& dst) {
  dst.fill(Pal8::black);
  impl->menu->draw(dst);
}
