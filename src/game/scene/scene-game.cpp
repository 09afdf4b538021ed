/*
 * Sets up a run, steps it once per tick, draws it in layers and releases it. The constructor
 * resets keys, counters and the random seed before the run starts, and the destructor ends the run
 * before it closes the replay. The run lives in globals such as ryx::level_mgr, ryx::entity_mgr,
 * ryx::hud and ryx::replay, so a second game scene would overwrite the HUD of the first.
 */
#include "game/scene/scene-game.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/input/key-states.hpp"
#include "engine/paths.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/pool-info.hpp"
#include "game/hud/current-hud.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/level/space/level-space.hpp"
#include "game/level/tutorial/level-tutorial.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/game-run.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/score.hpp"
#include "game/util/warning-text.hpp"
#include "port/os/calendar.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

// Opened by name it plays a normal game, not the tutorial.
[[maybe_unused]] const bool registered = [] {
  // The constructor needs an argument, so the maker is written out here as a lambda.
  get_scene_makers()["game"] = [] { return std::make_shared<Scene_game>(false); };
  return true;
}();

// Every key up, a new seed, and the replay of this game when replays are on.
void replay_init() {
  // Keys held while the menu was in use would otherwise still count as held in the first tick.
  for (Key_state& key : ryx::key_states)
    key.current = false;
  ryx::cur_ups = 0;
  ryx::any_key_event = false;
  ryx::entity_uid_counter = 0;
  ryx::score = 0;
  // Seeding comes before both the replay and the run are made, so random numbers drawn by either
  // come from this seed.
  set_rnd_seed(static_cast<std::uint32_t>(os::calendar_time()));
  ryx::log_debug() << "назначен новый сид рандома: " << get_rnd_seed();
  if (ryx::enable_replay) {
    ryx::replay = std::make_unique<Replay>(
        launch_dir + ryx::path::replays_dir + "last_replay.ryx_replay", true);
    ryx::replay->warnings();
  }
}

// Byte by byte where the text is no UTF-8, so the conversion cannot throw in a destructor.
utf32 error_text(cr<Str> text) {
  try {
    return utf8_to_32(text);
  } catch (const ryx::Error&) {
    return to_utf32(text);
  }
}

// Replay errors become the warning that the next update shows; nothing leaves a destructor.
void close_replay() {
  try {
    if (ryx::replay) {
      // Closing is a step of its own ahead of reset(), so an error from saving surfaces inside
      // this try block.
      ryx::replay->close();
      ryx::replay.reset();
    }
  } catch (const ryx::Error& error) {
    ryx::warning_text = U"ошибка при сохранении реплея: " + error_text(error.what()) + U"\n";
  } catch (...) {
    ryx::warning_text = U"неизвестная ошибка при сохранении реплея\n";
  }
}

// Returns a function and not a level: the level is built when the run calls the maker.
Level_maker level_maker(bool tutorial) {
  if (tutorial)
    return [] { return std::make_shared<Level_tutorial>(); };
  return [] { return std::make_shared<Level_space>(); };
}

// Opens the pause over the game; the rest of this tick still runs. True when opened.
bool pause_on_escape() {
  if (!is_pressed_once(keycode::escape))
    return false;
  auto pause = std::make_shared<Scene_game_pause>();
  // Stopped and not killed, because continuing from the pause resumes these sounds.
  stop_all_sounds();
  ryx::scene_mgr.add(pause);
  return true;
}

// The camera is asked only while there is a player; without one the collider's grid is drawn
// unshifted.
Vec world_offset() { return ryx::entity_mgr->player() ? get_camera_offset() : Vec{}; }

void draw_no_level(Image& dst) {
  loaded_font(graphic::font)
      .draw(dst, {static_cast<int>(dst.w * 0.5), static_cast<int>(dst.h * 0.5)}, U"冥\n土",
            blend_past);
}

void draw_input_view(Image& dst) {
  draw_rect_readable(dst, Rect(5, 300, 65, 55), Pal8::black);
  loaded_font(graphic::font).draw(dst, {10, 305}, input_view_text(), blend_past);
}

} // namespace

bool game_running() { return ryx::entity_mgr && ryx::level_mgr; }

utf32 input_view_text() {
  const auto key = [](keycode code, char32_t held) {
    return ryx::key_state(code).current ? held : U'_';
  };
  // The rows are laid out so that the up key stands over the down key, both in the fifth column.
  // With only shoot and left held, the first row reads "_S  _ " and the second " _ #__ ".
  utf32 text;
  text += {key(keycode::mode, U'M'),
           key(keycode::shoot, U'S'),
           U' ',
           U' ',
           key(keycode::up, U'#'),
           U' ',
           U'\n'};
  text += {U' ',
           key(keycode::bomb, U'B'),
           U' ',
           key(keycode::left, U'#'),
           key(keycode::down, U'#'),
           key(keycode::right, U'#'),
           U' ',
           U'\n'};
  text += {U' ', key(keycode::focus, U'F')};
  return text;
}

Scene_game::Scene_game(bool tutorial) : _tutorial(tutorial) {
  // Has to precede start_game_run, so that the entities and the score of the new run start from
  // the reset counters.
  replay_init();
  start_game_run({level_maker(tutorial)});
  graphic::render_lag = false;
  if (graphic::light_quality == Light_quality::medium && graphic::light_spheres_pending)
    init_light_spheres();
  ryx::hud = make_hud(ryx::hud_name);
  // Comes last, so sounds begun during the set-up end as well.
  kill_all_sounds();
}

Scene_game::~Scene_game() {
  kill_all_sounds();
  // The run is released first, so the replay is not closed under a run that still exists.
  end_game_run();
  if (ryx::enable_replay)
    close_replay();
}

void Scene_game::update(Delta_time dt) {
  const bool paused = pause_on_escape();
  run_level_step(dt);
  // Read after the level step, which may just have ended the last level. Three scenes are the
  // game, loading and difficulty. The HUD and the world still get this tick, because leaving takes
  // effect later.
  if (ryx::level_mgr->levels_over) {
    // A pause opened in this tick is popped as well, so the main menu ends on top.
    if (ryx::scene_mgr.leave(paused ? 4 : 3))
      ryx::log_debug() << "уровни кончились, выход из сцены игры";
  }
  if (ryx::hud)
    ryx::hud->update(dt);
  run_world_step(dt);
}

void Scene_game::draw(Image& dst) {
  // Later layers cover earlier ones: level or placeholder, tasks, world, HUD and then the debug
  // views.
  if (!draw_run_level(dst))
    draw_no_level(dst);
  ryx::task_mgr.draw_in_game(dst);
  draw_run_world(dst);
  if (ryx::hud)
    ryx::hud->draw(dst);
  if (graphic::draw_hitboxes && graphic::hitbox_overlay) {
    insert_transparent(dst, *graphic::hitbox_overlay);
    // Blanked once it has been shown, or the hitboxes of this frame would still be there in the
    // next.
    graphic::hitbox_overlay->fill(Pal8::black);
  }
  const Shared<Collider>& collider = ryx::entity_mgr->collider();
  if (graphic::draw_grids && collider)
    collider->debug_draw(dst, world_offset());
  if (graphic::draw_input)
    draw_input_view(dst);
  if (graphic::draw_pool_info)
    draw_entity_pool_info(dst, {5, 5});
}
