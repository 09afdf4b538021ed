// The resolvers without a spatial structure: none at all, and every pair of candidates.
#pragma once

#include "game/entity/collider/candidates.hpp"
#include "game/entity/collider/collider.hpp"

// Nothing ever collides.
class Collider_empty final : public Collider {
public:
  void resolve(const std::vector<Entity*>&, Delta_time) override {}
  void debug_draw(Image&, Vec) override {}
};

// Every pair of live collidable entities with hitboxes, in list order, in one parallel loop.
class Collider_simple : public Collider {
public:
  void resolve(const std::vector<Entity*>& entities, Delta_time dt) override;
  void debug_draw(Image&, Vec) override {}

private:
  Candidates _candidates;
};

// The same as the simple resolver, under its own name.
class Collider_experimental_2 final : public Collider_simple {};
