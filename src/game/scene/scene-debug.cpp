/*
 * Connects a text menu directly to debug globals. Most items are given the global itself; the
 * others go through a getter and a setter, because their value lies in the player's flags, needs a
 * limit or must also close the scene. The menu is built once, in the constructor, and afterwards
 * each tick checks the leaving keys and passes on to the menu.
 */
#include "game/scene/scene-debug.hpp"

#include <algorithm>

#include "engine/frame-rate.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_debug>("debug");

constexpr int min_tick_rate = 10;
constexpr int max_tick_rate = 1000;
constexpr int tick_rate_step = 10;

// The setting is passed by reference and should outlive the menu; the callers here give globals.
Shared<Menu_item> switch_item(cr<utf32> name, bool& setting) {
  return std::make_shared<Menu_bool_item>(name, setting);
}

// Null both without an entity manager and when the manager has no player, so callers must check
// it.
Entity* player() { return ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr; }

// One flag is enough to read, since set_invulnerable() writes both to the same value. Without a
// player the answer is false.
bool is_invulnerable() {
  const Entity* ship = player();
  return ship && ship->status.get(Entity_flag::ignore_enemy);
}

// Without a player nothing is stored, so the switch still reads as off afterwards.
void set_invulnerable(bool on) {
  if (Entity* ship = player()) {
    ship->status.set(Entity_flag::ignore_enemy, on);
    ship->status.set(Entity_flag::ignore_bullet, on);
  }
}

// The limits are applied here, whatever the item asks for: 1010 becomes 1000, and 0 becomes 10, so
// the rate never reaches zero.
void set_tick_rate(int rate) {
  ryx::set_target_ups(std::clamp(rate, min_tick_rate, max_tick_rate));
}

} // namespace

Scene_debug::Scene_debug() { init_menu(); }

Scene_debug::~Scene_debug() = default;

// The names are padded to one width, so the values line up in the mono font.
void Scene_debug::init_menu() {
  const std::vector<Shared<Menu_item>> items{
      switch_item(U"Задержки    ", graphic::show_fps),
      switch_item(U"Графики     ", graphic::show_graphs),
      switch_item(U"Память      ", graphic::draw_pool_info),
      std::make_shared<Menu_bool_item>(U"Неуязвимость", is_invulnerable, set_invulnerable),
      std::make_shared<Menu_bool_item>(
          U"Пошаговый   ", [] { return graphic::step_mode; },
          [](bool on) {
            // The scene closes on switching the mode either way, on or off.
            graphic::step_mode = on;
            ryx::scene_mgr.leave();
          }),
      switch_item(U"Хитбоксы    ", graphic::draw_hitboxes),
      switch_item(U"Сетка       ", graphic::draw_grids),
      switch_item(U"Ввод        ", graphic::draw_input),
      switch_item(U"Жизни       ", graphic::draw_entity_hp),
      switch_item(U"Корды       ", graphic::draw_entity_coords),
      switch_item(U"Объекты     ", graphic::draw_entities),
      switch_item(U"Уровень     ", graphic::draw_level),
      switch_item(U"Лаги тика   ", graphic::show_tick_lags),
      switch_item(U"Лаги рендера", graphic::show_render_lags),
      std::make_shared<Menu_int_item>(
          U"тикрейт", [] { return ryx::target_ups; }, set_tick_rate, tick_rate_step),
      std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                       [] { ryx::scene_mgr.leave(); }),
  };
  _menu = std::make_shared<Text_menu>(items, Vec(20, 30), Text_menu_config{.use_mono_font = true});
}

void Scene_debug::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape) || is_pressed_once(ryx::keycode::debug))
    ryx::scene_mgr.leave();
  _menu->update(dt);
}

void Scene_debug::draw(Image& dst) {
  dst.fill(Pal8::black);
  _menu->draw(dst);
}
