// The resolver that groups entities into clusters of overlapping boxes and tests the pairs of
// each cluster.
#pragma once

#include "game/entity/collider/candidates.hpp"
#include "game/entity/collider/collider.hpp"
#include "util/math/rect.hpp"

class Collider_experimental final : public Collider {
public:
  struct Cluster {
    Rect rect;
    std::vector<std::size_t> members; // indices into the candidates
  };

  // Greedy: each entity joins every cluster its box touches (edges included), or starts one.
  // The box is the square of the hitbox diameter around the position.
  void resolve(const std::vector<Entity*>& entities, Delta_time dt) override;
  // The clusters of the last resolve.
  void debug_draw(Image& dst, Vec offset) override;

  const std::vector<Cluster>& clusters() const { return _clusters; }

private:
  Candidates _candidates;
  std::vector<Cluster> _clusters;
};
