#include "game/entity/player/player.hpp"

#include "game/entity/entity-mgr.hpp"

using enum Entity_flag;

Player::Player() {
  type_hash = type_hash_of<Player>();
  status.set(is_player);
  status.set(layer_up);
  status.set(ignore_bound);
  if (ryx::entity_mgr)
    ryx::entity_mgr->set_player(this);
}

Player::~Player() {
  if (ryx::entity_mgr && ryx::entity_mgr->player() == this)
    ryx::entity_mgr->set_player(nullptr);
}
