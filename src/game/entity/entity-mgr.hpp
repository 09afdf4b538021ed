// The game scene's entity manager: it owns the memory every entity of a running game lives in
// and knows the player. One manager at a time; each game scene makes a new one.
#pragma once

#include "util/mem-pool.hpp"

class Entity;

class Entity_mgr : Non_copyable {
public:
  Entity_mgr();
  // Clears, then destroys every entity still in the pool.
  ~Entity_mgr();

  // Ends a level: forgets the listed entities and the player without destroying them; their
  // memory is reclaimed once no entity is listed, or with the manager.
  void clear();

  // Where loaders make entities.
  Mem_pool& entity_pool();

  // The current player, not owned; set by the player itself.
  Entity* player() const;
  void set_player(Entity* player);

private:
  struct Impl;
  Unique<Impl> _impl;
};

namespace ryx {
inline Unique<Entity_mgr> entity_mgr;
}
