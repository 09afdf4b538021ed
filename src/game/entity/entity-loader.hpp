// The factory of one entities.json entry: it holds the entry's settings, parsed once, and makes
// entities from them on request.
#pragma once

#include "util/math/vec.hpp"

class Entity;

class Entity_loader {
public:
  virtual ~Entity_loader() = default;

  // The new entity (already queued in the manager, or reused in place), or null for loaders
  // that make none of their own. `parent` is never read.
  virtual Entity* operator()(Entity* master, Vec pos, Entity* parent) = 0;
};
