/*
 * Builds the lines of the graphic menus; each getter returns a new item bound to a global setting,
 * a scene or an action. Small helpers look up the names and descriptions while the item is built
 * and wrap a getter and setter, a plain flag or a list of entries. Settings that need more than an
 * assignment go through a function, and number limits are enforced in the setter lambdas, because
 * the number items do not clamp.
 */
#include "game/scene/graphic-menu-items.hpp"

#include <algorithm>

#include "engine/frame-rate.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "game/scene/leave-and-save.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-palette-select.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/graphic-presets.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

const Str epilepsy_palette = graphic::palette_dir + "zebura.png";

// The scene is made inside the action, so building the menu creates none and each activation adds
// a new one. T needs a default constructor. The lambda returning an empty text just fills the
// parameter before the description.
template <class T>
Shared<Menu_item> scene_item(cr<Str> name_key, cr<Str> desc_key) {
  return std::make_shared<Menu_text_item>(
      get_locale_str(name_key), [] { ryx::scene_mgr.add(std::make_shared<T>()); },
      [] { return utf32{}; }, desc_key.empty() ? utf32{} : get_locale_str(desc_key));
}

Shared<Menu_item> bool_item(cr<Str> name_key, cr<Str> desc_key, std::function<bool()> get,
                            std::function<void(bool)> set) {
  return std::make_shared<Menu_bool_item>(get_locale_str(name_key), std::move(get), std::move(set),
                                          get_locale_str(desc_key));
}

// A switch that is stored as it is.
Shared<Menu_item> flag_item(cr<Str> name_key, cr<Str> desc_key, bool& flag) {
  // Toggling does no more than write the flag, so this suits settings where nothing has to be
  // called on a change. The flag must outlive the item.
  return std::make_shared<Menu_bool_item>(get_locale_str(name_key), flag, get_locale_str(desc_key));
}

struct Entry {
  Str name_key;
  Str desc_key;
  std::function<void()> action;
};

// The entry shown first is the one whose index the getter gives.
Shared<Menu_item> list_item(cr<Str> name_key, cr<std::vector<Entry>> entries,
                            std::function<std::size_t()> current) {
  std::vector<Menu_list_item::Item> items;
  for (cr<Entry> entry : entries)
    items.push_back({get_locale_str(entry.name_key), get_locale_str(entry.desc_key), entry.action});
  return std::make_shared<Menu_list_item>(get_locale_str(name_key), items, std::move(current));
}

// The entries store their index into the setting.
template <class Enum>
Shared<Menu_item> enum_item(cr<Str> name_key, Enum& setting,
                            cr<std::vector<std::pair<Str, Str>>> names_and_descs) {
  std::vector<Entry> entries;
  // The position in the list is the stored value, so the pairs must follow the enumerators from 0
  // without gaps: the third pair stores static_cast<Enum>(2). `i` is copied because the loop
  // variable is gone when the action runs; `setting` is held by reference and must outlive the
  // item.
  for (std::size_t i = 0; i < names_and_descs.size(); ++i)
    entries.push_back({names_and_descs[i].first, names_and_descs[i].second,
                       [&setting, i] { setting = static_cast<Enum>(i); }});
  return list_item(name_key, entries, [&setting] { return static_cast<std::size_t>(setting); });
}

} // namespace

Shared<Menu_item> get_palette_item() {
  return scene_item<Scene_palette_select>("palette_select.title",
                                          "graphic_menu.description.palette_select");
}

Shared<Menu_item> get_epge_item() { return scene_item<Scene_epge>("epge.title", "epge.desc"); }

Shared<Menu_item> get_gamma_item() {
  return std::make_shared<Menu_text_item>(get_locale_str("graphic_menu.gamma.title"), [] {
    ryx::scene_mgr.add(std::make_shared<Scene_gamma>());
  });
}

// The switch shows graphic::fullscreen and not the requested value, so its text follows whatever
// ryx::set_fullscreen() leaves there.
Shared<Menu_item> get_fullscreen_item() {
  return bool_item(
      "graphic_menu.fullscreen", "graphic_menu.description.fullscreen",
      [] { return graphic::fullscreen; }, [](bool enable) { ryx::set_fullscreen(enable); });
}

Shared<Menu_item> get_resize_type_item() {
  const Cstr names[]{"one_to_one", "x_only", "y_only", "full"}; // in the order of Resize_mode
  std::vector<Entry> entries;
  // The count must match `names`, and the index becomes the mode: i = 3 pairs the keys ending in
  // "full" with static_cast<Resize_mode>(3). enum_item() does not fit here, since the mode is
  // changed by a call and not by an assignment.
  for (int i = 0; i < 4; ++i)
    entries.push_back({Str("graphic_menu.resize_type.") + names[i],
                       Str("graphic_menu.description.resize_type.") + names[i],
                       [mode = static_cast<Resize_mode>(i)] { ryx::set_resize_mode(mode); }});
  return list_item("graphic_menu.resize_type.name", entries,
                   [] { return static_cast<std::size_t>(graphic::resize_mode); });
}

Shared<Menu_item> get_vsync_item() {
  return bool_item(
      "graphic_menu.vsync", "graphic_menu.description.vsync", [] { return graphic::vsync; },
      graphic::set_vsync);
}

// Moves by 10 within 10..3000: at 10, left asks for 0 and stays at 10; at 3000, right asks for
// 3010 and stays at 3000. A value between the tens keeps its offset, 65 becoming 75, until a limit
// pulls it in.
Shared<Menu_item> get_frame_limit_item() {
  return std::make_shared<Menu_int_item>(
      get_locale_str("graphic_menu.frame_limit"), [] { return graphic::target_fps; },
      [](int fps) { graphic::set_target_fps(std::clamp(fps, 10, 3000)); }, 10,
      get_locale_str("graphic_menu.description.frame_limit"));
}

Shared<Menu_item> get_disable_frame_limit_item() {
  return bool_item(
      "graphic_menu.disable_frame_limit", "graphic_menu.description.disable_frame_limit",
      [] { return graphic::disable_frame_limit; },
      [](bool disable) {
        graphic::disable_frame_limit = disable;
        // Vsync would go on pacing the frames, so it is turned off too. The link is one-way:
        // restoring the limit leaves vsync as it is.
        if (disable)
          graphic::set_vsync(false);
      });
}

Shared<Menu_item> get_mouse_cursour_item() {
  return bool_item(
      "graphic_menu.show_mouse_cursour", "graphic_menu.description.show_mouse_cursour",
      [] { return graphic::show_mouse_cursour; },
      [](bool show) { ryx::set_mouse_cursour_mode(show); });
}

Shared<Menu_item> get_draw_border_item() {
  return flag_item("graphic_menu.draw_border", "graphic_menu.description.draw_border",
                   graphic::draw_border);
}

// The order of the pairs fixes the stored values: disabled 0, low 1, medium 2, high 3. Moving a
// pair would change the setting's meaning without a compile error.
Shared<Menu_item> get_light_quality_item() {
  const Str key = "graphic_menu.light_quality.";
  return enum_item(key + "title", graphic::light_quality,
                   {{key + "disabled.title", key + "disabled.desc"},
                    {key + "low.title", key + "low.desc"},
                    {key + "medium.title", key + "medium.desc"},
                    {key + "high.title", key + "high.desc"}});
}

Shared<Menu_item> get_heat_distort_mode_item() {
  const Str key = "graphic_menu.heat_distort_mode.";
  return enum_item(key + "title", graphic::heat_distort_mode,
                   {{"common.auto", key + "autoopts_desc"},
                    {"common.off", key + "disabled_desc"},
                    {"common.on", key + "enabled_desc"}});
}

// Stored as 0 for auto, 1 for off and 2 for on, as for heat distortion. Bouncing_ball::draw()
// compares this setting with Effect_mode::off, so the "common.off" pair has to sit at that
// enumerator's value.
Shared<Menu_item> get_motion_blur_item() {
  const Str key = "graphic_menu.motion_blur_mode.";
  return enum_item(key + "title", graphic::motion_blur_mode,
                   {{"common.auto", key + "autoopt_desc"},
                    {"common.off", key + "disabled_desc"},
                    {"common.on", key + "enabled_desc"}});
}

Shared<Menu_item> get_blur_item() {
  const Str key = "graphic_menu.blur_mode.";
  return enum_item(key + "title", graphic::blur_mode,
                   {{"common.auto", key + "autoopt_desc"},
                    {"common.low", key + "low_desc"},
                    {"common.high", key + "high_desc"}});
}

Shared<Menu_item> get_show_fps_item() {
  return flag_item("graphic_menu.show_fps.title", "graphic_menu.show_fps.desc", graphic::show_fps);
}

Shared<Menu_item> get_double_buffering_item() {
  return bool_item(
      "graphic_menu.double_buffering", "graphic_menu.description.double_buffering",
      [] { return graphic::double_buffering; },
      [](bool enable) { ryx::set_double_buffering(enable); });
}

Shared<Menu_item> get_wait_frame_item() {
  return bool_item(
      "graphic_menu.wait_frame", "graphic_menu.description.wait_frame",
      [] { return graphic::wait_frame; },
      [](bool wait) {
        // Both variables are written, so the saved one agrees with the choice made here; the
        // switch itself reads wait_frame alone.
        graphic::wait_frame = wait;
        graphic::saved_wait_frame = wait;
      });
}

Shared<Menu_item> get_cpu_safe_item() {
  return flag_item("graphic_menu.cpu_safe", "graphic_menu.description.cpu_safe", graphic::cpu_safe);
}

Shared<Menu_item> get_auto_frame_skip_item() {
  return flag_item("graphic_menu.auto_frame_skip", "graphic_menu.description.auto_frame_skip",
                   graphic::auto_frame_skip);
}

// Stops at the ends instead of wrapping: left at 0 asks for -1 and stores 0. std::clamp needs
// max_frame_skip to be at least 0.
Shared<Menu_item> get_frame_skip_item() {
  return std::make_shared<Menu_int_item>(
      get_locale_str("graphic_menu.frame_skip"), [] { return graphic::frame_skip; },
      [](int skip) { graphic::frame_skip = std::clamp(skip, 0, graphic::max_frame_skip); }, 1,
      get_locale_str("graphic_menu.description.frame_skip"));
}

Shared<Menu_item> get_blink_particles_item() {
  return flag_item("graphic_menu.blink_particles", "graphic_menu.description.blink_particles",
                   graphic::blink_particles);
}

Shared<Menu_item> get_motion_blur_quality_item() {
  return std::make_shared<Menu_double_item>(
      get_locale_str("graphic_menu.motion_blur_quality_mul"),
      [] { return static_cast<double>(graphic::motion_blur_quality_mul); },
      [](double quality) {
        // Steps of 0.25 between 0.5 and 8 are exact in binary, so repeated presses gather no
        // rounding error and the cast to real loses nothing: 1 becomes 1.25, and 8 stays 8.
        graphic::motion_blur_quality_mul = static_cast<real>(std::clamp(quality, 0.5, 8.0));
      },
      0.25, get_locale_str("graphic_menu.description.motion_blur_quality_mul"));
}

Shared<Menu_item> get_motion_interp_item() {
  return flag_item("graphic_menu.enable_motion_interp.title",
                   "graphic_menu.enable_motion_interp.desc", graphic::enable_motion_interp);
}

Shared<Menu_item> get_epilepsy_item() {
  return std::make_shared<Menu_text_item>(
      get_locale_str("graphic_menu.epilepsy"),
      [] {
        // The frame limit flag is assigned directly, so vsync has to be turned off here as well,
        // as in get_disable_frame_limit_item(). get_reset_item() puts back the palette, the resize
        // mode and the limit.
        ryx::init_palette_from_archive(epilepsy_palette);
        ryx::set_resize_mode(Resize_mode::FULL);
        graphic::disable_frame_limit = true;
        graphic::set_vsync(false);
      },
      [] { return utf32{}; }, get_locale_str("graphic_menu.description.epilepsy"));
}

Shared<Menu_item> get_reset_item() {
  return std::make_shared<Menu_text_item>(get_locale_str("common.reset"), [] {
    ryx::init_palette_from_archive(graphic::default_palette_file);
    graphic::test_image_path = graphic::default_test_image_path;
    ryx::set_resize_mode(graphic::preferred_resize_mode);
    ryx::set_gamma(1.0);
    graphic::disable_frame_limit = false;
    graphic::show_fps = false;
    epge_list.clear();
    // Runs after the single assignments, so where it sets the same values, its choice stands.
    set_default_graphic_settings();
    // Comes last, so that what gets saved is the reset state.
    leave_and_save();
  });
}

Shared<Menu_item> get_exit_item() {
  return std::make_shared<Menu_text_item>(get_locale_str("common.exit"), leave_and_save);
}
