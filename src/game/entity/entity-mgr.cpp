#include "game/entity/entity-mgr.hpp"

#include "util/log.hpp"

struct Entity_mgr::Impl {
  Mem_pool entity_pool;

  void clear() { ryx::log_debug() << "Entity_mgr.clear"; }
};

Entity_mgr::Entity_mgr() : _impl(std::make_unique<Impl>()) {}

Entity_mgr::~Entity_mgr() { clear(); }

void Entity_mgr::clear() { _impl->clear(); }

Mem_pool& Entity_mgr::entity_pool() { return _impl->entity_pool; }
