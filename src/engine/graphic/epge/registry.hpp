// Every effect by its id. Each effect's source file registers it during static initialisation:
//   [[maybe_unused]] const bool registered = (add_epge<Fading>(), true);
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/graphic/epge/epge.hpp"

using Epge_factory = std::function<Unique<epge::Base>()>;
using Epge_registry = std::unordered_map<Str, Epge_factory>;

// Built on first use, so registration works from any unit's static initialisation.
Epge_registry& get_epge_registry();

// The ids of every registered effect, sorted.
Strs epge_ids();

// Registers T under its name(); later calls for the same T do nothing.
template <class T>
void add_epge() {
  static bool added = false;
  if (added)
    return;
  added = true;
  const Str name = T().name();
  get_epge_registry()[name] = [] { return Unique<epge::Base>(new T); };
}

// A new effect with its default settings; an unknown id or a failing effect logs an error and
// gives null.
Unique<epge::Base> make_epge(cr<Str> name);
