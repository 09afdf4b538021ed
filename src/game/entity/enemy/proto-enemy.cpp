/*
 * Reads the settings enemies share once, then applies them to each enemy a derived loader makes.
 */
#include "game/entity/enemy/proto-enemy.hpp"

#include <nlohmann/json.hpp>

using enum Entity_flag;

Proto_enemy::Proto_enemy() { status.set(is_enemy); }

Proto_enemy::Loader::Loader(cr<json> node) {
  _collision.read(node);
  // Without this member _anim stays empty and configure leaves the enemy's animation untouched.
  if (node.contains("animation"))
    _anim.emplace().load(node.at("animation"));
}

void Proto_enemy::Loader::configure(Proto_enemy& enemy, Entity* master, Vec pos) const {
  enemy.init_from_master(master, pos);
  if (_anim)
    _anim->accept(enemy);
  _collision.accept(enemy);
  enemy.status.set(ignore_self_type);
  enemy.status.set(ignore_scatter);
  enemy.status.set(ignore_enemy);
}
