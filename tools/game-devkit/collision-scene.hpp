// Seeded scenes of bullets and enemies for the collision tests, benchmarks and viewers: small
// bullets that ignore each other and larger enemies, with hitboxes offset from their positions
// and turned by random headings. The scene owns its entities.
#pragma once

#include <map>
#include <set>

#include "engine/graphic/animation/anim.hpp"
#include "game/entity/collidable.hpp"
#include "util/math/rect.hpp"

class Collision_scene {
public:
  // Positions uniform in `area`.
  Collision_scene(std::uint32_t seed, int bullets, int enemies, cr<Rect> area);

  const std::vector<Entity*>& entities() const { return _list; }
  Collidable& at(std::size_t index) const { return *_owned[index]; }
  std::size_t size() const { return _owned.size(); }

  // Each entity's partners by list index; entities without partners are left out.
  std::map<std::size_t, std::set<std::size_t>> partners() const;
  // The number of distinct pairs among the partners.
  std::size_t pair_count() const;
  // Forgets the hits, as the entities' updates would.
  void clear_hits();

private:
  Shared<Anim> _bullet_anim, _enemy_anim;
  std::vector<Unique<Collidable>> _owned;
  std::vector<Entity*> _list;
};
