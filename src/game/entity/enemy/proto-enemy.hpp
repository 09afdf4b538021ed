// The base of the enemies, and the common part of their loaders: collision and animation
// settings, and the rules every enemy keeps (no collisions with other enemies, no scatters).
#pragma once

#include <optional>

#include "game/entity/anim-info.hpp"
#include "game/entity/collidable-info.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/entity-mgr.hpp"

class Proto_enemy : public Collidable {
public:
  // Sets is_enemy.
  Proto_enemy();

  class Loader;
};

class Proto_enemy::Loader : public Entity_loader {
protected:
  // Reads the collision settings, and the animation ones when there is an "animation" member.
  explicit Loader(cr<json> node);

  // An enemy of class T in memory of its own class (reused or new), put through the common
  // step: master, position, the master's motion, live, the entry's settings, then
  // ignore_self_type, ignore_scatter and ignore_enemy whatever the entry says.
  template <class T>
  T& make(Entity* master, Vec pos) const {
    T& enemy = *ryx::entity_mgr->new_entity<T>();
    configure(enemy, master, pos);
    return enemy;
  }

private:
  Collidable_info _collision;
  std::optional<Anim_info> _anim;

  void configure(Proto_enemy& enemy, Entity* master, Vec pos) const;
};
