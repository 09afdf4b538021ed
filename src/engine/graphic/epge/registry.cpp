/*
 * Keeps the effect factories in one function-local map, lists their ids and runs a factory by
 * name.
 */
#include "engine/graphic/epge/registry.hpp"

#include <algorithm>

#include "util/log.hpp"

Epge_registry& get_epge_registry() {
  static Epge_registry registry = [] {
    Epge_registry empty;
    empty.max_load_factor(1.0);
    return empty;
  }();
  return registry;
}

Strs epge_ids() {
  Strs ids;
  for (const auto& [id, factory] : get_epge_registry())
    ids.push_back(id);
  // The hash map iterates in no particular order, so sorting makes the list repeatable.
  std::ranges::sort(ids);
  return ids;
}

Unique<epge::Base> make_epge(cr<Str> name) {
  try {
    return get_epge_registry().at(name)();
  } catch (...) {
    ryx::log_error() << "не удалось загрузить EPGE эффект \"" << name << '"';
    return {};
  }
}
