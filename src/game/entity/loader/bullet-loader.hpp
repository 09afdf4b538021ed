// Bullets: collidables that take their master's heading and speed, with the entry's collision
// and animation settings, marked is_bullet.
#pragma once

#include "game/entity/anim-info.hpp"
#include "game/entity/collidable-info.hpp"
#include "game/entity/entity-loader.hpp"

class Bullet_loader final : public Entity_loader {
public:
  explicit Bullet_loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Collidable_info _collision;
  Anim_info _anim;
};
