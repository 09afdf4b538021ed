/*
 * Parses the collision and animation settings once, then applies them to each new Collidable after
 * its master's motion; an entry without "animation" leaves the animation settings at their
 * defaults.
 */
#include "game/entity/loader/bullet-loader.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"

Bullet_loader::Bullet_loader(cr<json> node) {
  _collision.read(node);
  if (node.contains("animation"))
    _anim.load(node.at("animation"));
}

Entity* Bullet_loader::operator()(Entity* master, Vec pos, Entity*) {
  Collidable& bullet = *ryx::entity_mgr->new_entity<Collidable>();
  bullet.init_from_master(master, pos);
  _collision.accept(bullet);
  _anim.accept(bullet);
  bullet.status.set(Entity_flag::is_bullet);
  return &bullet;
}
