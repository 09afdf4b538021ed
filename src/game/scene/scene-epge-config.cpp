/*
 * Builds the settings menu of one effect and carries out its removal or move within epge_list. The
 * effect's own parameters supply the first lines, so a null effect has none. Removing and moving
 * look the effect up by address each time, since its index may have changed after the menu was
 * built. Updating and drawing are left to Epge_scene_base, while Escape and the exit line both
 * leave the scene.
 */
#include "game/scene/scene-epge-config.hpp"

#include <algorithm>

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/menu/item/epge-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/epge-scene-base.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/test-image.hpp"

struct Scene_epge_config::Impl : Epge_scene_base {
  epge::Base* effect; // not owned, unless removed
  // A removed effect stays here until the scene is gone: its parameter lines still read it.
  Unique<epge::Base> removed;

  explicit Impl(epge::Base* effect) : effect(effect) { init_menu(); }

  // Compares raw addresses and gives epge_list.end() once the effect is no longer in the list;
  // both callers test for that before they touch the slot.
  auto position() { return std::ranges::find(epge_list, effect, &Unique<epge::Base>::get); }

  void remove() {
    ryx::scene_mgr.leave();
    if (const auto found = position(); found != epge_list.end()) {
      // Ownership has to move out before the erase, which would otherwise destroy the effect with
      // the slot.
      removed = std::move(*found);
      epge_list.erase(found);
    }
  }

  // Swaps the effect with its neighbour `offset` places away, when there is one.
  void move_by(int offset) {
    const auto found = position();
    if (found == epge_list.end())
      return;
    const auto index = found - epge_list.begin();
    const auto other = index + offset;
    // In a list of three, index 2 with offset +1 gives 3 and index 0 with offset -1 gives -1, so
    // neither moves. std::ssize is signed, which keeps -1 from being compared as a huge number.
    // The swap exchanges owners, so the address in effect stays valid.
    if (other >= 0 && other < std::ssize(epge_list))
      std::swap(epge_list[index], epge_list[other]);
  }

  Shared<Menu_item> move_item(cr<Str> name_key, int offset) {
    return std::make_shared<Menu_text_item>(
        get_locale_str(name_key), [this, offset] { move_by(offset); }, [] { return utf32{}; },
        get_locale_str("epge.move.desc"));
  }

  void init_menu() {
    std::vector<Shared<Menu_item>> items;
    if (effect)
      for (cr<Shared<epge::Param>> param : effect->params())
        items.push_back(std::make_shared<Epge_menu_item>(param));
    items.push_back(make_menu_separator(&skip_item));
    items.push_back(
        std::make_shared<Menu_text_item>(get_locale_str("common.remove"), [this] { remove(); }));
    // Looked at only while the menu is built; effects appended later add no move lines.
    if (!epge_list.empty()) {
      items.push_back(move_item("epge.move.up", -1));
      items.push_back(move_item("epge.move.down", +1));
    }
    items.push_back(make_test_image_list_item());
    items.push_back(palette_list_item());
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                                     [] { ryx::scene_mgr.leave(); }));
    set_menu(effect ? effect->localized_name() : utf32{}, items);
  }
};

Scene_epge_config::Scene_epge_config(epge::Base* effect) : impl(std::make_unique<Impl>(effect)) {}

Scene_epge_config::~Scene_epge_config() = default;

void Scene_epge_config::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->update(dt);
}

void Scene_epge_config::draw(Image& dst) { impl->draw(dst); }

const Menu& Scene_epge_config::menu() const { return *impl->menu; }
