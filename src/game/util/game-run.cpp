/*
 * Builds, steps, draws and releases the globals that make up one run. The step and drawing
 * functions dereference these globals without a null check, so they belong between start_game_run
 * and end_game_run. A level may be absent in between, and both drawing functions allow for that.
 */
#include "game/util/game-run.hpp"

#include <algorithm>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/canvas.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/effect-mgr.hpp"

Entity_mgr& install_game_entities() {
  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  reset_anim_mgr();
  ryx::entity_mgr->register_types();
  return *ryx::entity_mgr;
}

void start_game_run(cr<std::deque<Level_maker>> makers) {
  ryx::effect_mgr = std::make_shared<Effect_mgr>();
  graphic::hitbox_overlay = std::make_shared<Image>(graphic::width, graphic::height, Pal8::black);
  install_game_entities();
  ryx::level_mgr = std::make_unique<Level_mgr>(makers);
  ryx::camera =
      std::make_shared<Camera>(Camera{.pos = {graphic::width * 0.5, graphic::height * 0.5}});
}

void end_game_run() {
  ryx::effect_mgr.reset();
  ryx::entity_mgr.reset();
  ryx::camera.reset();
  graphic::hitbox_overlay.reset();
  ryx::level_mgr.reset();
}

void run_level_step(Delta_time dt) {
  const Entity* player = ryx::entity_mgr->player();
  ryx::level_mgr->update(player ? player->phys.get_vel() : Vec(), dt);
}

void run_world_step(Delta_time dt) {
  ryx::entity_mgr->update(dt);
  // Stops at exactly 0: a shake of 0.05 after a dt of 0.1 becomes 0, not -0.05.
  ryx::camera->shake = std::max(ryx::camera->shake - dt, 0.0);
  ryx::effect_mgr->update(dt);
}

bool draw_run_level(Image& frame) {
  const Shared<Level>& level = ryx::level_mgr->level();
  if (level && graphic::draw_level)
    level->draw(frame);
  else
    frame.fill(Pal8::black);
  // Still true when draw_level is off and the frame was filled with black.
  return level != nullptr;
}

void draw_run_world(Image& frame) {
  if (graphic::draw_entities)
    ryx::entity_mgr->draw(frame);
  const Shared<Level>& level = ryx::level_mgr->level();
  if (level && graphic::draw_level)
    level->draw_upper(frame);
  ryx::effect_mgr->draw(frame);
}
