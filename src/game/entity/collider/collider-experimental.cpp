/*
 * Groups candidates into clusters by growing boxes, then tests pairs cluster by cluster. Grouping
 * is serial and follows list order, which affects the result because a cluster's box grows with
 * each member. Only the pair loop inside a cluster is parallel.
 */
#include "game/entity/collider/collider-experimental.hpp"

#include <algorithm>

#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/threads.hpp"

using enum Entity_flag;

namespace {

Rect united(cr<Rect> a, cr<Rect> b) {
  const real left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const real right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

// Other threads may be setting bits of the same byte.
bool still_candidate(const Collidable& entity) {
  const Entity_status status = entity.status.load_relaxed();
  return status.get(live) && status.get(collidable);
}

} // namespace

void Collider_experimental::resolve(const std::vector<Entity*>& entities, Delta_time) {
  _clusters.clear();
  gather_candidates(_candidates, entities);
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    const Collision_candidate& candidate = _candidates[i];
    const real side = 2 * candidate.radius;
    const Vec pos = candidate.entity->phys.pos;
    const Rect box(pos.x - side / 2, pos.y - side / 2, side, side);
    bool joined = false;
    // Clusters touched by the same box are not merged: the candidate's index goes into each of
    // them, so two candidates can share more than one cluster. New clusters are added only after
    // this loop, which keeps the reference valid.
    for (Cluster& cluster : _clusters)
      if (touches(cluster.rect, box)) {
        cluster.members.push_back(i);
        cluster.rect = united(cluster.rect, box);
        joined = true;
      }
    if (!joined)
      _clusters.push_back({box, {i}});
  }
  for (cr<Cluster> cluster : _clusters) {
    const auto m = static_cast<std::int64_t>(cluster.members.size());
    if (m < 2)
      continue;
#pragma omp parallel for schedule(dynamic, 4) num_threads(graphic::pass_threads())
    for (std::int64_t i = 0; i < m - 1; ++i)
      for (std::int64_t j = i + 1; j < m; ++j) {
        cr<Collision_candidate> a = _candidates[cluster.members[i]];
        cr<Collision_candidate> b = _candidates[cluster.members[j]];
        // The flags are read again for each pair, so an entity that stops being live or collidable
        // during the pass is left out of later pairs. The pointer comparison covers an entity
        // listed twice.
        if (a.entity != b.entity && still_candidate(*a.entity) && still_candidate(*b.entity))
          pair_step(a, b);
      }
  }
}

void Collider_experimental::debug_draw(Image& dst, Vec offset) {
  for (cr<Cluster> cluster : _clusters)
    draw_rect_diff(dst, Rect(cluster.rect.pos() + offset, cluster.rect.size()));
}
