/*
 * Offers a line for each effect id that can be built and turns the chosen one into a new instance
 * at the end of epge_list. The instances made while the menu is built only supply the localised
 * texts and are destroyed at once. Choosing leaves this scene first and then adds the settings
 * scene.
 */
#include "game/scene/scene-epge-list.hpp"

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/epge-scene-base.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/test-image.hpp"
#include "util/log.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_epge_list>("EPGE list");

// Closes the list and opens the settings of the new effect, which runs last from now on.
void choose(cr<Str> id) {
  // Leaving comes before the checks, so the list also closes when the chain is full or the id
  // gives no effect.
  ryx::scene_mgr.leave();
  if (epge_list.size() >= max_epge_count) {
    ryx::log_warning() << "the effect list holds " << max_epge_count << " effects, its most";
    return;
  }
  Unique<epge::Base> effect = make_epge(id);
  if (!effect)
    return;
  // The raw pointer is taken before the move and stays valid, because push_back moves the owner
  // and not the effect. The settings menu is built here, while epge_list does not yet hold the new
  // effect.
  ryx::scene_mgr.add(std::make_shared<Scene_epge_config>(effect.get()));
  epge_list.push_back(std::move(effect));
}

} // namespace

struct Scene_epge_list::Impl : Epge_scene_base {
  Impl() { init_menu(); }

  // Effects that cannot be made are left out.
  void init_menu() {
    std::vector<Shared<Menu_item>> items;
    // The lambda copies id, because it runs long after the loop has ended.
    for (cr<Str> id : epge_ids())
      if (const Unique<epge::Base> sample = make_epge(id))
        items.push_back(std::make_shared<Menu_text_item>(
            sample->localized_name(), [id] { choose(id); }, nullptr, sample->localized_desc()));
    items.push_back(make_menu_separator(&skip_item));
    items.push_back(make_test_image_list_item());
    items.push_back(palette_list_item());
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                                     [] { ryx::scene_mgr.leave(); }));
    set_menu(get_locale_str("epge.list_title"), items);
  }
};

Scene_epge_list::Scene_epge_list() : impl(std::make_unique<Impl>()) {}

Scene_epge_list::~Scene_epge_list() = default;

void Scene_epge_list::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->update(dt);
}

void Scene_epge_list::draw(Image& dst) { impl->draw(dst); }

const Menu& Scene_epge_list::menu() const { return *impl->menu; }
