/*
 * Measures how long the player stays dead and then runs the death action, by default the switch to
 * the game-over scene.
 */
#include "game/level/level.hpp"

#include "engine/sound/sound-helpers.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/palette-files.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/log.hpp"
#include "util/math/timer.hpp"
#include "util/text.hpp"

struct Level::Impl {
  Timer death_timer = Timer::of_period(death_period);
};

Level::Level() : on_death(play_game_over), _impl(std::make_unique<Impl>()) {}

Level::~Level() = default;

void Level::update(cr<Vec> /*player_vel*/, Delta_time dt) {
  if (!on_death || !ryx::entity_mgr)
    return;
  const Entity* player = ryx::entity_mgr->player();
  // The timer stands last in the condition, so it advances only in updates where the player is
  // dead. Nothing resets it here: a player who revives after 3 s has 1 s left at the next death.
  if (player && !player->status.get(Entity_flag::live) && _impl->death_timer.update(dt) >= 1)
    on_death();
}

void play_game_over() {
  Shared<Scene> scene;
  if (get_scene_makers().contains(game_over_scene_name))
    scene = make_scene(game_over_scene_name);
  else
    ryx::log_warning() << "no scene " << in_quotes(game_over_scene_name)
                       << " to show after the death";
  if (ryx::rnd_pal_after_death)
    randomize_palette();
  kill_all_sounds();
  if (scene)
    ryx::scene_mgr.add(scene);
}
