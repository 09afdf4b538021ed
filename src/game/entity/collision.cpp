#include "game/entity/collision.hpp"

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/canvas.hpp"
#include "game/entity/player/player.hpp"
#include "util/math/convex-overlap.hpp"

using enum Entity_flag;

namespace {

constexpr real pair_band = 32;

bool inside_pair_band(Vec pos) {
  return pos.x > -pair_band && pos.x < graphic::width + pair_band && pos.y > -pair_band &&
         pos.y < graphic::height + pair_band;
}

bool is_partner(Collidable& a, Collidable& b) {
  a.lock();
  const bool found = a.partners.contains(&b);
  a.unlock();
  return found;
}

// Each thread's copies of the two hitboxes and the world corners of one polygon pair; they keep
// their storage, so the test allocates only while they grow.
struct Scratch {
  Hitbox a, b;
  std::vector<Vec> points_a, points_b;
};
thread_local Scratch scratch;

void place(std::vector<Vec>& out, cr<Polygon> polygon, Vec pos) {
  out.clear();
  const Vec origin = polygon.offset + pos;
  for (Vec point : polygon.points)
    out.push_back(point + origin);
}

bool circles_overlap(cr<Hitbox> a, Vec pos_a, cr<Hitbox> b, Vec pos_b) {
  const Vec between = (b.center + pos_b) - (a.center + pos_a);
  const real reach = a.radius + b.radius;
  return reach * reach > dot(between, between);
}

} // namespace

bool can_collide(Collidable& a, Collidable& b) {
  if (!inside_pair_band(a.phys.pos) || &a == &b)
    return false;
  const Entity_status sa = a.status.load_relaxed(), sb = b.status.load_relaxed();
  if (!sa.get(live) || !sb.get(live) || is_partner(a, b))
    return false;
  if ((sa.get(ignore_master) && a.master == &b) || (sb.get(ignore_master) && b.master == &a))
    return false;
  if ((sa.get(ignore_self_type) || sb.get(ignore_self_type)) && a.type_hash == b.type_hash)
    return false;
  const std::uint64_t player = type_hash_of<Player>();
  if ((sa.get(ignore_player) && b.type_hash == player) ||
      (sb.get(ignore_player) && a.type_hash == player))
    return false;
  if ((sa.get(ignore_enemy) && sb.get(is_enemy)) || (sb.get(ignore_enemy) && sa.get(is_enemy)))
    return false;
  return !((sa.get(ignore_bullet) && sb.get(is_bullet)) ||
           (sb.get(ignore_bullet) && sa.get(is_bullet)));
}

bool intersect(Collidable& a, Collidable& b) {
  if (&a == &b)
    return false;
  const Vec pos_a = a.phys.pos, pos_b = b.phys.pos;
  bool near = false;
  // Fetching updates the entities' caches, and a hitbox may be rebuilt by the fetch.
#pragma omp critical(hitbox_copies)
  {
    const Hitbox* hitbox_a = a.get_hitbox();
    const Hitbox* hitbox_b = hitbox_a ? b.get_hitbox() : nullptr;
    if (hitbox_b && circles_overlap(*hitbox_a, pos_a, *hitbox_b, pos_b)) {
      scratch.a = *hitbox_a;
      scratch.b = *hitbox_b;
      near = true;
    }
  }
  if (!near)
    return false;
  for (cr<Polygon> p : scratch.a.polygons) {
    if (p.points.empty())
      continue;
    place(scratch.points_a, p, pos_a);
    for (cr<Polygon> q : scratch.b.polygons) {
      if (q.points.empty())
        continue;
      place(scratch.points_b, q, pos_b);
      if (convex_overlap(scratch.points_a, scratch.points_b))
        return true;
    }
  }
  return false;
}

void collide(Collidable& a, Collidable& b) {
  a.lock();
  b.lock();
  a.status.set_relaxed(collided);
  b.status.set_relaxed(collided);
  a.partners.insert(&b);
  b.partners.insert(&a);
  b.unlock();
  a.unlock();
}

void pair_step(Collidable& a, Collidable& b) {
  if (can_collide(a, b) && intersect(a, b))
    collide(a, b);
}
