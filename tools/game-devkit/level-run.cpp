#include "game-devkit/level-run.hpp"

#include <algorithm>

#include "engine/graphic/canvas.hpp"
#include "game-devkit/game-entities.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/effect-mgr.hpp"

Level_run::Level_run(cr<std::deque<Level_maker>> makers) {
  ryx::effect_mgr = std::make_shared<Effect_mgr>();
  graphic::hitbox_overlay = std::make_shared<Image>(graphic::width, graphic::height, Pal8::black);
  install_game_entities();
  ryx::level_mgr = std::make_unique<Level_mgr>(makers);
  ryx::camera = std::make_shared<Camera>(Camera{.pos = {graphic::width * 0.5, graphic::height * 0.5}});
}

Level_run::~Level_run() {
  ryx::effect_mgr.reset();
  ryx::entity_mgr.reset();
  ryx::camera.reset();
  graphic::hitbox_overlay.reset();
  ryx::level_mgr.reset();
}

void Level_run::tick(Delta_time dt) {
  const Entity* player = ryx::entity_mgr->player();
  ryx::level_mgr->update(player ? player->phys.get_vel() : Vec(), dt);
  ryx::entity_mgr->update(dt);
  ryx::camera->shake = std::max(ryx::camera->shake - dt, 0.0);
  ryx::effect_mgr->update(dt);
}

void Level_run::draw(Image& frame) const {
  const Shared<Level>& level = ryx::level_mgr->level();
  if (level)
    level->draw(frame);
  else
    frame.fill(Pal8::black);
  ryx::entity_mgr->draw(frame);
  if (level)
    level->draw_upper(frame);
  ryx::effect_mgr->draw(frame);
}
