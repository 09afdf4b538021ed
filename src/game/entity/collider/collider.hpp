// The collision resolver: decides which pairs of entities get the pair step each tick. One is
// installed in the entity manager at a time; any can replace another between ticks.
#pragma once

#include <array>

#include "engine/graphic/image/image.hpp"

class Entity;

class Collider {
public:
  virtual ~Collider() = default;

  // Finds this tick's hits among the entities (the manager's whole list).
  virtual void resolve(const std::vector<Entity*>& entities, Delta_time dt) = 0;

  // Draws the resolver's current partition of space, moved by the camera offset.
  virtual void debug_draw(Image& dst, Vec offset) = 0;
};

// The resolvers by name, in the console's order: "empty", "simple", "experimental",
// "experimental-2", "qtree", "grid", "2d-tree".
struct Collider_maker {
  Cstr name;
  Shared<Collider> (*make)();
};
extern const std::array<Collider_maker, 7> collider_makers;

// A new resolver of one of those names; another name throws std::out_of_range.
Shared<Collider> make_collider(cr<Str> name);
