// The process-wide state of the game, in the order it is put back: the scenes and what they run,
// the state of the console and the background patterns, then the registries, the settings and the
// counters.
#include "engine/task/task-mgr.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/bgp/pattern-state.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "game/hud/current-hud.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/level/level-mgr.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/camera.hpp"
#include "game/util/cmd/cmd-entity.hpp"
#include "game/util/cmd/cmd.hpp"
#include "game/util/cmd/state-saver.hpp"
#include "game/util/config.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/effect-mgr.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/message.hpp"
#include "game/util/nickname.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "game/util/score.hpp"
#include "game/util/warning-text.hpp"
#include "support/process-state.hpp"

namespace {

// The tasks of the game may hold references into what follows.
Restorers running() {
  // Scenes and tasks are emptied, whatever was in them, and this comes first: were the managers
  // below put back earlier, a task that is still alive could be left with references into replaced
  // state.
  return {
      [] { ryx::scene_mgr.clear(); },
      [] { ryx::task_mgr.clear(); },
      ryx::forget_cmd,
      bgp::forget_pattern_states,
      kept(ryx::level_mgr),
      kept(ryx::entity_mgr),
      kept(ryx::hud),
      kept(ryx::replay),
      kept(ryx::message_mgr),
      kept(ryx::state_saver),
      kept(ryx::effect_mgr),
      kept(ryx::camera),
      kept(graphic::hitbox_overlay),
  };
}

// These are kept instead of emptied, because the entries that are already registered are needed by
// later tests as well; only what a test adds or removes should be undone.
Restorers registries() {
  return {
      kept(Cmd::families()),
      kept(g_huds),
      kept(bgp::get_registry()),
      kept(get_scene_makers()),
  };
}

// The list is written out by hand. A new global setting has to be added here, or a value changed
// by one test carries over into the next.
Restorers settings() {
  return {
      forget_loaded_config,
      kept(ryx::first_start),
      kept(ryx::enable_replay),
      kept(ryx::need_tutorial),
      kept(ryx::empty_level_first),
      kept(ryx::start_script),
      kept(ryx::rnd_pal_after_death),
      kept(ryx::collider_autoopt),
      kept(ryx::hud_name),
      kept(ryx::priority),
      kept(ryx::menu_bgp),
      kept(ryx::autoswith_bgp),
      kept(graphic::test_image_path),
      kept(ryx::difficulty),
      kept(ryx::nickname),
      kept(ryx::fixed_camera),
      kept(ryx::replay_playback),
      kept(ryx::warning_text),
      kept(graphic::draw_level),
      kept(graphic::draw_entities),
      kept(graphic::draw_hitboxes),
      kept(graphic::draw_grids),
      kept(graphic::draw_input),
      kept(graphic::draw_pool_info),
      kept(graphic::draw_entity_hp),
      kept(graphic::draw_entity_coords),
      kept(graphic::show_graphs),
      kept(graphic::show_tick_lags),
      kept(graphic::show_render_lags),
  };
}

// Put back last, so that whatever the earlier steps do to the score or the uid counters, for
// example while scenes and tasks are torn down, is overwritten.
Restorers counters() {
  return {
      kept(ryx::score),
      kept(ryx::entity_uid_counter),
      kept(ryx::last_spawned_uid),
      kept(Task_state_saver::now),
  };
}

// Nothing here refers to this constant again; constructing it is what hands the list over. The
// lambda allows the globals to be read later than the constant's own initialisation, whose order
// relative to globals in other source files is not fixed. The braces evaluate the four groups from
// left to right, in the order they are to be put back.
const Process_state_list game_state(State_layer::game, [] {
  return joined({running(), registries(), settings(), counters()});
});

} // namespace
