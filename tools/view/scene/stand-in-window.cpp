/*
 * Installs the engine's global hooks so that game code can run with no window. The constructor
 * sets the frame rate, creates the sound and message managers, then fills the hooks with lambdas
 * that write globals, log, or change this object. Hooks that change key bindings go through the
 * key mapper and then assign ryx::keys_info again from its list.
 */
#include "stand-in-window.hpp"

#include <algorithm>

#include "engine/frame-rate.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/resources.hpp"
#include "engine/sound/sound-mgr-nosound.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/util/message.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

void load_palette_for_screenshots(cr<Str> name) {
  graphic::palette_file = name.empty() ? graphic::default_palette_file : name;
  try {
    set_loaded_palette(load_palette(load_res(graphic::palette_file)));
  } catch (const std::exception& error) {
    ryx::log_warning() << "palette " << in_quotes(graphic::palette_file)
                       << " not loaded, the built-in one is shown: " << error.what();
    // The name was set before loading, so a failure has to put it back along with the converter.
    graphic::palette_file = graphic::default_palette_file;
    graphic::loaded_palette.clear();
    graphic::pal8_converter = pal8_to_rgb24;
  }
}

Stand_in_window::Stand_in_window() {
  graphic::vsync_fps = refresh_rate;
  graphic::vsync_period = 1.0 / refresh_rate;
  ryx::sound_mgr = std::make_unique<Sound_mgr_nosound>();
  ryx::message_mgr = std::make_unique<Message_mgr>();

  ryx::default_key_bindings(_key_mapper);
  ryx::keys_info = _key_mapper.list();
  ryx::rebind_key = [](ryx::keycode key) {
    ryx::rebind_keycode = key;
    ryx::rebind_pending = true;
  };
  ryx::bind_key = [this](ryx::keycode key, int scancode) {
    _key_mapper.bind(key, scancode);
    ryx::keys_info = _key_mapper.list();
  };
  ryx::reset_keymap = [this] {
    ryx::default_key_bindings(_key_mapper);
    ryx::keys_info = _key_mapper.list();
  };

  // The current tick still finishes; play() tests the flag before starting another.
  ryx::soft_exit = [this] { exit_requested = true; };
  ryx::make_screenshot = [] { ryx::log_info() << "screenshot asked for; none is taken here"; };
  ryx::set_gamma = [](double gamma) { graphic::gamma = std::clamp(gamma, 0.025, 3.0); };
  // Time is derived from ticks, so it stands still within a tick and does not depend on machine
  // speed.
  ryx::get_time = [] { return ryx::tick_count * ryx::target_tick_time; };
  ryx::set_fullscreen = [](bool enable) { graphic::fullscreen = enable; };
  ryx::set_vsync = [](bool enable) { ryx::log_debug() << "vsync: " << (enable ? "YES" : "NO"); };
  ryx::set_double_buffering = [](bool enable) { graphic::double_buffering = enable; };
  ryx::set_resize_mode = [](Resize_mode mode) { graphic::resize_mode = mode; };
  ryx::set_mouse_cursour_mode = [](bool show) { graphic::show_mouse_cursour = show; };
  ryx::init_palette_from_archive = load_palette_for_screenshots;
}

// The hooks that reach this object.
Stand_in_window::~Stand_in_window() {
  // These lambdas captured this and would dangle after destruction; the others capture nothing and
  // stay installed.
  ryx::bind_key = {};
  ryx::reset_keymap = {};
  ryx::soft_exit = {};
}
