/*
 * Shows epge_list as a menu and rebuilds it whenever the list may have changed. The effect lines
 * keep raw addresses, so an old menu must not handle input after effects were destroyed. For that
 * reason update rebuilds first, after a scene was removed or a reset was chosen, and only then
 * passes the tick on to the menu.
 */
#include "game/scene/scene-epge.hpp"

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/epge-scene-base.hpp"
#include "game/scene/leave-and-save.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/test-image.hpp"

namespace {

// The variable exists for its initialiser, which registers the scene during static initialisation.
[[maybe_unused]] const bool registered = add_scene_maker<Scene_epge>("EPGE");

} // namespace

struct Scene_epge::Impl : Epge_scene_base {
  bool rebuild_menu = false;

  Impl() { init_menu(); }

  // Shows epge_list as it is now; the cursor starts on the first item.
  void init_menu() {
    std::vector<Shared<Menu_item>> items{std::make_shared<Menu_text_item>(
        get_locale_str("epge.add_new"),
        [] { ryx::scene_mgr.add(std::make_shared<Scene_epge_list>()); })};
    // Without effects this separator is left out, so two of them never follow each other.
    if (!epge_list.empty())
      items.push_back(make_menu_separator(&skip_item));
    for (cr<Unique<epge::Base>> effect : epge_list)
      items.push_back(std::make_shared<Menu_text_item>(
          effect->localized_name(),
          [configured = effect.get()] {
            ryx::scene_mgr.add(std::make_shared<Scene_epge_config>(configured));
          },
          nullptr, effect->localized_desc()));
    items.push_back(make_menu_separator(&skip_item));
    items.push_back(make_test_image_list_item());
    items.push_back(palette_list_item());
    // Runs from inside an item of the present menu, so it sets a flag and does not replace the
    // menu under its own feet. The lines of the cleared effects go away at the start of the next
    // update.
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.reset"), [this] {
      epge_list.clear();
      graphic::test_image_path = graphic::default_test_image_path;
      rebuild_menu = true;
    }));
    items.push_back(
        std::make_shared<Menu_text_item>(get_locale_str("common.exit"), leave_and_save));
    set_menu(get_locale_str("epge.title"), items);
  }
};

Scene_epge::Scene_epge() : impl(std::make_unique<Impl>()) {}

Scene_epge::~Scene_epge() = default;

void Scene_epge::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    leave_and_save();
  // A closed settings scene may have added, removed or reordered effects, so its removal alone is
  // reason enough to rebuild.
  if (ryx::scene_mgr.status().removed || impl->rebuild_menu) {
    impl->init_menu();
    impl->rebuild_menu = false;
  }
  impl->update(dt);
}

void Scene_epge::draw(Image& dst) { impl->draw(dst); }

const Menu& Scene_epge::menu() const { return *impl->menu; }
