// The entities a resolver tests: live, collidable, with a hitbox, each made ready for the pair
// step before the parallel part (long lists by a team of threads, each entity by one).
#pragma once

#include "game/entity/collision.hpp"

class Entity;

using Candidates = std::vector<Collision_candidate>;

// In list order, into `out` (emptied first).
void gather_candidates(Candidates& out, const std::vector<Entity*>& entities);

// The same, keeping only positions strictly inside (−32, W + 32) × (−32, H + 32).
void gather_candidates_in_band(Candidates& out, const std::vector<Entity*>& entities);
// The same, with each one's position at the same index of `positions` (emptied first).
void gather_candidates_in_band(Candidates& out, std::vector<Vec>& positions,
                               const std::vector<Entity*>& entities);

// Every pair (i, j), i < j, of the list: the pair step in one parallel loop, dynamic chunks of 4.
void test_all_pairs(cr<Candidates> list);
