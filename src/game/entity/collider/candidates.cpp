#include "game/entity/collider/candidates.hpp"

#include "engine/graphic/util/threads.hpp"

using enum Entity_flag;

namespace {

void gather(Candidates& out, const std::vector<Entity*>& entities, bool band_only) {
  out.clear();
  for (Entity* entity : entities) {
    if (!entity->status.get(live) || !entity->status.get(collidable))
      continue;
    if (band_only && !inside_collision_band(entity->phys.pos))
      continue;
    if (const auto candidate = Collision_candidate::of(static_cast<Collidable&>(*entity)))
      out.push_back(*candidate);
  }
}

} // namespace

void gather_candidates(Candidates& out, const std::vector<Entity*>& entities) {
  gather(out, entities, false);
}

void gather_candidates_in_band(Candidates& out, const std::vector<Entity*>& entities) {
  gather(out, entities, true);
}

void test_all_pairs(cr<Candidates> list) {
  const auto n = static_cast<std::int64_t>(list.size());
#pragma omp parallel for schedule(dynamic, 4) num_threads(graphic::pass_threads())
  for (std::int64_t i = 0; i < n - 1; ++i)
    for (std::int64_t j = i + 1; j < n; ++j)
      pair_step(list[i], list[j]);
}
