/*
 * Reads hit points, damage, collision exemptions and an explosion name from JSON, then copies them
 * onto each collidable, turning the name into a callback that spawns that entity where the owner
 * was killed.
 */
#include "game/entity/collidable-info.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/collidable.hpp"
#include "game/entity/entity-json.hpp"
#include "game/entity/entity-mgr.hpp"

void Collidable_info::read(cr<json> node) {
  hp = number_or<std::int32_t>(node, "hp", 0);
  dmg = number_or<std::int32_t>(node, "dmg", 0);
  explosion = node.value("explosion", Str());
  ignore_enemy = node.value("ignore_enemy", false);
  ignore_bullet = node.value("ignore_bullet", false);
  ignore_self_type = node.value("ignore_self_type", false);
  // Unlike the other exemptions, this one is on unless the node turns it off.
  ignore_master = node.value("ignore_master", true);
  ignore_player = node.value("ignore_player", false);
}

void Collidable_info::accept(Collidable& collidable) const {
  collidable.hp = hp;
  collidable.dmg = dmg;
  Entity_status& status = collidable.status;
  status.set(Entity_flag::ignore_master, ignore_master);
  status.set(Entity_flag::ignore_player, ignore_player);
  status.set(Entity_flag::ignore_bullet, ignore_bullet);
  status.set(Entity_flag::ignore_self_type, ignore_self_type);
  status.set(Entity_flag::ignore_enemy, ignore_enemy);
  // The callback holds its own copy of the name, so it does not depend on this object's lifetime.
  // Each call appends another callback.
  if (!explosion.empty())
    collidable.kill_cbs.push_back([name = explosion](Entity& killed) {
      if (ryx::entity_mgr)
        ryx::entity_mgr->make_entity(&killed, name, killed.phys.pos);
    });
}
