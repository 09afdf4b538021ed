// The collision test every resolver applies to a candidate pair: the pair rules, the
// geometric test and the recording of a hit. Safe to call from many threads at once, as long
// as every resolver presents a given pair in one fixed order.
#pragma once

#include "game/entity/collidable.hpp"

// The pair rules; only a's position is checked, only a's partners searched.
bool can_collide(Collidable& a, Collidable& b);

// The hitbox circles overlap (strictly), then some polygon of a overlaps some polygon of b.
bool intersect(Collidable& a, Collidable& b);

// Records the hit on both: locks a, then b.
void collide(Collidable& a, Collidable& b);

// can_collide, intersect, then collide.
void pair_step(Collidable& a, Collidable& b);
