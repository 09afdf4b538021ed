#include "game/entity/loader/bullet-loader.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/math/angle.hpp"

Bullet_loader::Bullet_loader(cr<json> node) {
  _collision.read(node);
  if (node.contains("animation"))
    _anim.load(node.at("animation"));
}

Entity* Bullet_loader::operator()(Entity* master, Vec pos, Entity*) {
  Collidable& bullet = *ryx::entity_mgr->new_entity<Collidable>();
  bullet.master = master;
  bullet.phys.pos = pos;
  if (master) {
    bullet.phys.deg = ring_deg(master->phys.deg);
    bullet.phys.set_speed(master->phys.speed);
  }
  bullet.status.set(Entity_flag::live);
  _collision.accept(bullet);
  _anim.accept(bullet);
  bullet.status.set(Entity_flag::is_bullet);
  return &bullet;
}
