#include "game/entity/enemy/proto-enemy.hpp"

#include <nlohmann/json.hpp>

#include "util/math/angle.hpp"

using enum Entity_flag;

Proto_enemy::Proto_enemy() { status.set(is_enemy); }

Proto_enemy::Loader::Loader(cr<json> node) {
  _collision.read(node);
  if (node.contains("animation"))
    _anim.emplace().load(node.at("animation"));
}

void Proto_enemy::Loader::configure(Proto_enemy& enemy, Entity* master, Vec pos) const {
  enemy.master = master;
  enemy.phys.pos = pos;
  if (master) {
    enemy.phys.deg = ring_deg(master->phys.deg);
    enemy.phys.set_speed(master->phys.speed);
  }
  enemy.status.set(live);
  if (_anim)
    _anim->accept(enemy);
  _collision.accept(enemy);
  enemy.status.set(ignore_self_type);
  enemy.status.set(ignore_scatter);
  enemy.status.set(ignore_enemy);
}
