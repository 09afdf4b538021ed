// The game scene's entity manager: it owns the memory every entity of a running game lives in.
// One manager at a time; each game scene makes a new one.
#pragma once

#include "util/mem-pool.hpp"

class Entity_mgr : Non_copyable {
public:
  Entity_mgr();
  // Clears, then destroys every entity still in the pool.
  ~Entity_mgr();

  // Ends a level: forgets the listed entities without destroying them; their memory is
  // reclaimed once no entity is listed, or with the manager.
  void clear();

  // Where loaders make entities.
  Mem_pool& entity_pool();

private:
  struct Impl;
  Unique<Impl> _impl;
};

namespace ryx {
inline Unique<Entity_mgr> entity_mgr;
}
