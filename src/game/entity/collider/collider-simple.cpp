/*
 * Gathers fresh candidates every tick, then tests all their pairs.
 */
#include "game/entity/collider/collider-simple.hpp"

void Collider_simple::resolve(const std::vector<Entity*>& entities, Delta_time) {
  gather_candidates(_candidates, entities);
  test_all_pairs(_candidates);
}
