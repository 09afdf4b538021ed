/*
 * Logs construction, destruction and each level change; a downgrade at level 0 still logs but
 * leaves the level at 0.
 */
#include "game/entity/player/ability/ability-dummy.hpp"

#include "util/log.hpp"

Ability_dummy::Ability_dummy() {
  level = 1;
  ryx::log_info() << "dummy c-tor";
}

Ability_dummy::~Ability_dummy() { ryx::log_info() << "dummy d-tor"; }

void Ability_dummy::on_upgrade() {
  ++level;
  ryx::log_info() << "dummy upgraded. New lvl = " << level;
}

void Ability_dummy::on_downgrade() {
  if (level != 0)
    --level;
  ryx::log_info() << "dummy downgraded. New lvl = " << level;
}
