/*
 * Starts the game, then advances it in ticks and draws it in frames. A tick passes from the host
 * through the replay to the scenes and messages, and ends by queuing boxes for problems found. A
 * frame draws the top scene and what lies over it into the canvas, then shows the canvas. The two
 * meet in tick_end_time, from which a frame works out how far to interpolate.
 */
#include "main/app/game-app.hpp"

#include <algorithm>
#include <utility>

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/sound/sound-loading.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-msgbox-enter.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/util/cmd/cmd-script.hpp"
#include "game/util/config.hpp"
#include "game/util/frame-layers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/graphic-presets.hpp"
#include "game/util/message.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/warning-text.hpp"
#include "main/app/perf-overlay.hpp"
#include "main/app/start-up.hpp"
#include "port/host/host.hpp"
#include "util/log.hpp"

namespace {

// The keys a replay records, in the order it records them.
constexpr ryx::keycode replay_keys[]{
    ryx::keycode::up,         ryx::keycode::down,   ryx::keycode::left,    ryx::keycode::right,
    ryx::keycode::escape,     ryx::keycode::enable, ryx::keycode::focus,   ryx::keycode::mode,
    ryx::keycode::bomb,       ryx::keycode::shoot,  ryx::keycode::fulscrn, ryx::keycode::fps,
    ryx::keycode::text_delete};

// The box is only queued: check_errors runs after the scene update, so the box joins the stack in
// the next tick.
void open_msgbox(cr<Str> text_key, cr<Str> title_key) {
  ryx::scene_mgr.add(std::make_shared<Scene_msgbox_enter>(
      get_locale_str(text_key), get_locale_str(title_key), [] {}, 15.0));
}

} // namespace

Game_app::Game_app(int argc, char** argv) : Port_glfw(argc, argv) {
  init_validation_info();
  load_resources();
  load_locale({});
  load_fonts();
  load_config();
  load_sounds();
  ryx::message_mgr = std::make_unique<Message_mgr>();
  // The scenes are constructed here although they join the stack only in the first update, so
  // whatever their constructors use must be loaded above.
  init_scenes();
  if (!ryx::start_script.empty())
    add_script_task(ryx::cmd(), ryx::start_script);
  // Cleared only now because init_scenes reads it.
  ryx::first_start = false;
  graphic::canvas->fill(Pal8(0));
  ryx::log_info() << "загрузка завершена";
}

// The scene manager is a global that outlives this object; without this call its scenes would be
// destroyed after the window.
Game_app::~Game_app() { ryx::scene_mgr.clear(); }

// The main menu; on the first start the nickname entry above it and the language choice on top,
// so the player meets them first.
void Game_app::init_scenes() {
  ryx::log_info() << "настройка игровых сцен...";
  ryx::empty_level_first = false;
  ryx::scene_mgr.add(std::make_shared<Scene_main_menu>());
  // Later starts skip the graphic defaults below, which would otherwise replace the player's
  // settings each time.
  if (!ryx::first_start)
    return;
  ryx::scene_mgr.add(std::make_shared<Scene_nickname>());
  ryx::scene_mgr.add(std::make_shared<Scene_locale_select>());
  set_default_graphic_settings();
  ryx::set_resize_mode(graphic::preferred_resize_mode);
  // Comes after the defaults, so that they cannot replace this palette.
  if (ryx::build_preset == "atom-x32") {
    graphic::palette_file = graphic::palette_dir + "TV+BW (OkLab, Gradient).png";
    ryx::init_palette_from_archive(graphic::palette_file);
  }
}

void Game_app::update(Delta_time dt) {
  tick_start_time = get_time();
  render_lag.on_tick(dt);
  // The qualified name calls the base step directly; a plain update(dt) would call this function
  // again.
  Host::update(dt);
  // Must come before the scenes, so that a recording holds the keys they act on in this tick and a
  // playback can replace them.
  update_replay();
  ryx::scene_mgr.update(dt);
  if (ryx::message_mgr)
    ryx::message_mgr->update(dt);
  check_errors();
  tick_end_time = get_time();
  ryx::tick_time = std::max(0.0, tick_end_time - tick_start_time);
}

void Game_app::update_replay() {
  if (!ryx::replay)
    return;
  // Playback goes first, so a replay being played is not recorded as well.
  if (ryx::replay_playback) {
    replay_load_keys();
  } else if (ryx::enable_replay) {
    // Pushed even when empty: a tick without keys still counts as one entry.
    std::vector<ryx::keycode> held;
    for (const ryx::keycode key : replay_keys)
      if (ryx::key_state(key).current)
        held.push_back(key);
    ryx::replay->push(held);
  }
}

// Replays record nothing yet, so playback ends on its first tick.
void Game_app::replay_load_keys() {
  // Drops the keys held by the player, so the scenes see none of them in a playback tick.
  for (Key_state& key : ryx::key_states)
    key.current = false;
  ryx::any_key_event = false;
  ryx::replay->pop();
  ryx::log_info() << "replay end";
  ryx::replay_playback = false;
  ryx::replay->close();
  ryx::replay.reset();
}

void Game_app::check_errors() {
  // Each flag is lowered as its box is queued, or every tick would add another box.
  if (sound_device_error) {
    sound_device_error = false;
    open_msgbox("sound_settings.device_init_error", "common.error");
  }
  if (ryx::second_instance) {
    ryx::log_warning() << "multiwindow start";
    ryx::second_instance = false;
    open_msgbox("common.multiapp_warning", "common.warning");
  }
  if (!ryx::warning_text.empty()) // stays until a key closes it
    ryx::scene_mgr.add(std::make_shared<Scene_msgbox_enter>(
        std::exchange(ryx::warning_text, {}), get_locale_str("common.warning"), nullptr, 0.0));
}

void Game_app::draw_game() {
  // With a tick of 0.02 s, a frame starting 0.005 s after the last update gets 0.25; one starting
  // after 0.03 s would get 1.5 and is held just below 1. A target of 0 gives 0 instead of a
  // division by zero.
  const Seconds start = get_time();
  const double ticks_since_update =
      ryx::target_tick_time != 0 ? (start - tick_end_time) / ryx::target_tick_time : 0;
  graphic::lerp_alpha = std::min(0.9999999, std::max(0.0, ticks_since_update));

  Image& canvas = *graphic::canvas;
  ryx::scene_mgr.draw(canvas);
  if (graphic::show_fps)
    draw_perf_overlay(canvas);
  draw_over_scenes(canvas, ryx::real_dt);
  // Taken after the overlay is drawn, so the overlay shows the value of the frame before; the time
  // spent in draw_canvas is not part of it.
  graphic::soft_draw_time = get_time() - start;

  render_lag.on_frame(ryx::real_dt);
  if (graphic::enable_render)
    draw_canvas();
}
