// The collision test every resolver applies to a candidate pair: the pair rules, the
// geometric test and the recording of a hit. Safe to call from many threads at once, as long
// as every resolver presents a given pair in one fixed order.
#pragma once

#include <optional>

#include "game/entity/collidable.hpp"

// Where a pair's first member must lie: strictly inside (−32, W + 32) × (−32, H + 32).
bool inside_collision_band(Vec pos);

// The pair rules; only a's position is checked, only a's partners searched.
bool can_collide(Collidable& a, Collidable& b);

// The hitbox circles overlap (strictly), then some polygon of a overlaps some polygon of b.
// Fetches both hitboxes inside one critical section, since fetching updates their caches.
bool intersect(Collidable& a, Collidable& b);

// Records the hit on both: locks a, then b.
void collide(Collidable& a, Collidable& b);

// can_collide, intersect, then collide.
void pair_step(Collidable& a, Collidable& b);

// What the pair rules read of an entity besides its position and partners; none of it changes
// during a collision pass.
struct Collision_traits {
  const Collidable* self = nullptr;
  const Entity* master = nullptr;
  std::uint64_t type_hash = 0;
  Entity_status status; // a relaxed snapshot

  static Collision_traits of(const Collidable& entity);
};

// The rules on status bits, masters and types (all but the position and the partners).
bool traits_allow(cr<Collision_traits> a, cr<Collision_traits> b);

// An entity made ready for many pair steps: its hitbox fetched once, on the main thread, before
// a parallel pass. Valid while the pass runs (nothing moves or fetches hitboxes meanwhile).
struct Collision_candidate {
  Collidable* entity = nullptr;
  const Hitbox* hitbox = nullptr;
  Vec centre; // of the hitbox circle, in the world
  real radius = 0;
  bool in_band = false; // may be the first member of a pair
  Collision_traits traits;

  // Null when the entity has no hitbox.
  static std::optional<Collision_candidate> of(Collidable& entity);
};

// The hitbox circles of the two overlap strictly.
inline bool circles_overlap(cr<Collision_candidate> a, cr<Collision_candidate> b) {
  const Vec between = b.centre - a.centre;
  const real reach = a.radius + b.radius;
  return reach * reach > dot(between, between);
}

// The same results as can_collide and intersect on the entities; no critical section.
bool can_collide(cr<Collision_candidate> a, cr<Collision_candidate> b);
bool intersect(cr<Collision_candidate> a, cr<Collision_candidate> b);

// The pair step on prepared candidates; the cheap tests come first, which changes no outcome.
void pair_step(cr<Collision_candidate> a, cr<Collision_candidate> b);
