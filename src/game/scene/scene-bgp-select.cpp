/*
 * Keeps a menu, a running preview pattern and an idle timer, and changes the preview together with
 * the setting menu_bgp. Moving the cursor runs the item's action, which makes a new pattern. A
 * tick advances the pattern first, then handles the closing keys and the idle time, then the menu.
 */
#include "game/scene/scene-bgp-select.hpp"

#include <algorithm>

#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/math/timer.hpp"
#include "util/unicode.hpp"

namespace {

// The variable exists for its initialiser, which registers the scene under this name; nothing
// reads it.
[[maybe_unused]] const bool registered = add_scene_maker<Scene_bgp_select>("BGP select");

constexpr Seconds idle_before_hiding = 6;

} // namespace

// The item actions capture this, so the structure must stay at one address while the menu exists;
// the scene holds it by pointer.
struct Scene_bgp_select::Impl {
  Unique<Advanced_text_menu> menu;
  Timer idle_timer = Timer::of_period(idle_before_hiding);
  bool hide_menu = false;
  Shared<bgp::Bgp> preview;

  Impl() {
    if (ryx::menu_bgp.empty())
      ryx::menu_bgp = bgp::random_name();
    preview = bgp::make(ryx::menu_bgp);
    menu = std::make_unique<Advanced_text_menu>(
        get_locale_str("bgp_select.title"), get_items(), Rect(15, 10, 300, 200),
        Advanced_text_menu_config{.border_bf = blend_avr_max, .bg_bf = blend_avr});
    put_cursor_on_chosen();
  }

  // The order matters: update() takes the last item for back and doesn't enable it on a move. With
  // 3 patterns there are 5 items; moving onto items 0 to 3 runs them, item 4 waits for the enable
  // key.
  std::vector<Shared<Menu_item>> get_items() {
    std::vector<Shared<Menu_item>> items{std::make_shared<Menu_text_item>(
        get_locale_str("bgp_select.random_bg.title"), [this] { choose_random(); },
        [] { return utf32(); }, get_locale_str("bgp_select.random_bg.desc"))};
    Strs names = bgp::get_list();
    std::ranges::sort(names);
    // The action captures its own copy of the name, since the list is gone when it runs.
    for (cr<Str> name : names)
      items.push_back(
          std::make_shared<Menu_text_item>(utf8_to_32(name), [this, name] { choose(name); }));
    items.push_back(std::make_shared<Menu_text_item>(get_locale_str("common.back"),
                                                     [] { ryx::scene_mgr.leave(); }));
    return items;
  }

  // An unregistered name leaves the cursor on the first item.
  void put_cursor_on_chosen() {
    // The match is by shown text, so a pattern's item must show exactly the registered name.
    const utf32 chosen = utf8_to_32(ryx::menu_bgp);
    cr<std::vector<Shared<Menu_item>>> items = menu->items();
    const auto found = std::ranges::find_if(
        items, [&chosen](cr<Shared<Menu_item>> item) { return item->to_text() == chosen; });
    if (found != items.end())
      menu->set_cur_item_id(static_cast<std::size_t>(found - items.begin()));
  }

  void choose_random() {
    ryx::autoswith_bgp = true;
    ryx::menu_bgp = bgp::random_name();
    preview = bgp::make(ryx::menu_bgp);
  }

  void choose(cr<Str> name) {
    ryx::autoswith_bgp = false;
    ryx::menu_bgp = name;
    preview = bgp::make(name);
  }

  // Any held key refills the whole period, so hiding needs six unbroken seconds without one.
  void update_idle(Delta_time dt) {
    if (ryx::any_key_down()) {
      idle_timer.remaining = idle_timer.period;
      hide_menu = false;
    } else if (idle_timer.update(dt) > 0) {
      hide_menu = true;
    }
  }
};

Scene_bgp_select::Scene_bgp_select() : impl(std::make_unique<Impl>()) {}

Scene_bgp_select::~Scene_bgp_select() = default;

const Menu& Scene_bgp_select::menu() const { return *impl->menu; }

bool Scene_bgp_select::menu_hidden() const { return impl->hide_menu; }

// Enter closes the scene after the menu has run the current item's action.
void Scene_bgp_select::update(Delta_time dt) {
  impl->preview->update(dt);
  if (is_pressed_once(ryx::keycode::escape) || is_pressed_once(ryx::keycode::enable))
    ryx::scene_mgr.leave();
  // This runs before the menu, which is updated even while hidden, so the key that brings the menu
  // back also reaches it in the same tick.
  impl->update_idle(dt);
  Advanced_text_menu& menu = *impl->menu;
  menu.update(dt);
  // Moving onto an item chooses it; the last one, back, only when enabled.
  if (menu.item_moved() && menu.cur_item_id() + 1 < menu.items().size())
    menu.items()[menu.cur_item_id()]->enable();
}

void Scene_bgp_select::draw(Image& dst) {
  impl->preview->draw(dst);
  if (!impl->hide_menu)
    impl->menu->draw(dst);
}
