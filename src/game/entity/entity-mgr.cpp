#include "game/entity/entity-mgr.hpp"

#include "game/entity/entity.hpp"
#include "util/log.hpp"

struct Entity_mgr::Impl {
  Mem_pool entity_pool;
  Entity* player = nullptr;

  void clear() {
    ryx::log_debug() << "Entity_mgr.clear";
    player = nullptr;
    ryx::entity_uid_counter = 0;
  }
};

Entity_mgr::Entity_mgr() : _impl(std::make_unique<Impl>()) {}

Entity_mgr::~Entity_mgr() { clear(); }

void Entity_mgr::clear() { _impl->clear(); }

Mem_pool& Entity_mgr::entity_pool() { return _impl->entity_pool; }

Entity* Entity_mgr::player() const { return _impl->player; }

void Entity_mgr::set_player(Entity* player) { _impl->player = player; }
