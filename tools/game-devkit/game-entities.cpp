/*
 * Swaps in a fresh global entity manager; the returned reference dies with it.
 */
#include "game-devkit/game-entities.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"

Entity_mgr& install_game_entities() {
  reset_anim_mgr();
  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  ryx::entity_mgr->register_types();
  return *ryx::entity_mgr;
}
