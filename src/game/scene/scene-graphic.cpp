/*
 * Keeps three menus ready and shows the one that cur_menu refers to. Switching between them
 * assigns that pointer and leaves the scene stack alone. update, draw and menu go through shown(),
 * so they agree on the current menu. Escape saves and leaves from whichever menu is open, without
 * passing through the simple one.
 */
#include "game/scene/scene-graphic.hpp"

#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/graphic-menu-items.hpp"
#include "game/scene/leave-and-save.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/graphic-presets.hpp"
#include "util/error.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_graphic>("graphic");

const utf32 detailed_title = U"Расширенные настройки графики"; // the same in every language

// Whole-canvas windows, with a sound on enable and on every cursor move.
Shared<Menu> make_menu(cr<utf32> title, cr<std::vector<Shared<Menu_item>>> items) {
  auto menu = std::make_shared<Advanced_text_menu>(title, items, Rect{});
  menu->set_enable_callback([](Menu_item&) { play_ui_sound("sfx/UI/close.flac"); });
  menu->set_move_callback([](Menu_item&) { play_ui_sound("sfx/UI/select 2.flac"); });
  return menu;
}

Shared<Menu_item> preset_list_item() {
  // Each name completes two locale keys: "low_pc" reads graphic_menu.pressets.low_pc and
  // graphic_menu.description.pressets.low_pc. The spelling "pressets" is part of those keys and
  // can change only together with the locale texts.
  const std::pair<Cstr, void (*)()> presets[]{
      {"default", set_default_graphic_settings},
      {"low_pc", set_low_pc_graphic_settings},
      {"high_quality_plus_stream", set_high_quality_plus_stream_graphic_settings},
      {"high_quality", set_default_graphic_settings},
  };
  std::vector<Menu_list_item::Item> entries;
  // The entries take the function pointers by value, so they do not depend on the local array
  // after the return.
  for (const auto& [name, apply] : presets)
    entries.push_back({get_locale_str(Str("graphic_menu.pressets.") + name),
                       get_locale_str(Str("graphic_menu.description.pressets.") + name), apply});
  return std::make_shared<Menu_list_item>(get_locale_str("graphic_menu.pressets.name"), entries);
}

} // namespace

struct Scene_graphic::Impl {
  // These three members own the menus. Lines that switch menus refer to the members by address, so
  // Impl must stay where it was built.
  Shared<Menu> simple_menu;
  Shared<Menu> detailed_menu;
  Shared<Menu> preset_menu;
  // Does not own its menu: replacing the member it was taken from makes it expire, unless it is
  // assigned again.
  Weak<Menu> cur_menu;

  Impl() {
    init_simple_menu();
    init_detailed_menu();
    init_preset_menu();
    // Must follow init_simple_menu, because before that the member is null and shown() would
    // throw.
    cur_menu = simple_menu;
  }

  // The reference capture binds to the member behind target, which outlives this call, and reads
  // it when the line is used. That lets the simple menu name detailed_menu and preset_menu while
  // both are still null; a copy taken here would stay null.
  Shared<Menu_item> goto_item(cr<Str> name_key, Shared<Menu>& target) {
    return std::make_shared<Menu_text_item>(get_locale_str(name_key),
                                            [this, &target] { cur_menu = target; });
  }
  Shared<Menu_item> get_goto_detailed_item() {
    return goto_item("graphic_menu.goto_detailed", detailed_menu);
  }
  // Back leads to the simple menu from both other menus, as no history is kept.
  Shared<Menu_item> get_back_item() { return goto_item("common.back", simple_menu); }

  // Apart from its two lines that open other menus, everything here is repeated in the detailed
  // menu, so a setting added here probably belongs there too.
  void init_simple_menu() {
    simple_menu = make_menu(
        get_locale_str("graphic_menu.title"),
        {get_palette_item(), get_epge_item(), goto_item("graphic_menu.pressets.name", preset_menu),
         get_fullscreen_item(), get_resize_type_item(), get_vsync_item(), get_frame_limit_item(),
         get_disable_frame_limit_item(), get_goto_detailed_item(), get_epilepsy_item(),
         get_reset_item(), get_exit_item()});
  }

  // The presets cannot be reached from here directly; the way to them is back through the simple
  // menu.
  void init_detailed_menu() {
    detailed_menu = make_menu(detailed_title, {get_show_fps_item(),
                                               get_draw_border_item(),
                                               get_mouse_cursour_item(),
                                               get_gamma_item(),
                                               get_palette_item(),
                                               get_epge_item(),
                                               get_fullscreen_item(),
                                               get_resize_type_item(),
                                               get_vsync_item(),
                                               get_frame_limit_item(),
                                               get_disable_frame_limit_item(),
                                               get_double_buffering_item(),
                                               get_wait_frame_item(),
                                               get_cpu_safe_item(),
                                               get_auto_frame_skip_item(),
                                               get_frame_skip_item(),
                                               get_blink_particles_item(),
                                               get_blur_item(),
                                               get_motion_blur_item(),
                                               get_motion_blur_quality_item(),
                                               get_light_quality_item(),
                                               get_heat_distort_mode_item(),
                                               get_motion_interp_item(),
                                               get_epilepsy_item(),
                                               get_reset_item(),
                                               get_back_item(),
                                               get_exit_item()});
  }

  void init_preset_menu() {
    preset_menu = make_menu(get_locale_str("graphic_menu.pressets.name"),
                            {preset_list_item(), get_back_item(), get_exit_item()});
  }

  Shared<Menu> shown() const {
    // The lock gives the caller a share in the menu, which keeps it alive for the whole call even
    // when one of its lines points cur_menu elsewhere.
    Shared<Menu> menu = cur_menu.lock();
    if (!menu)
      throw ryx::Error("menu ptr error");
    return menu;
  }
};

Scene_graphic::Scene_graphic() : impl(std::make_unique<Impl>()) {}

Scene_graphic::~Scene_graphic() = default;

void Scene_graphic::update(Delta_time dt) {
  if (is_pressed_once(ryx::keycode::escape))
    leave_and_save();
  // The menu is picked once, before its update. When a line switches menus, the old one finishes
  // this update and the next draw shows the new one.
  impl->shown()->update(dt);
}

void Scene_graphic::draw(Image& dst) { impl->shown()->draw(dst); }

// The temporary share ends with this statement, but the reference stays valid because one of the
// three members still owns the menu.
const Menu& Scene_graphic::menu() const { return *impl->shown(); }
