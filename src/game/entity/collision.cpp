/*
 * Decides whether two entities may collide, tests their shapes and records the hit on both. The
 * entity overloads fetch hitboxes for each test, while the candidate overloads work on data
 * fetched once before a pass. Both go from cheap to costly: status rules and circles first,
 * polygons last. Partner sets are read and written under the entity's lock.
 */
#include "game/entity/collision.hpp"

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/canvas.hpp"
#include "game/entity/player/player.hpp"
#include "util/math/convex-overlap.hpp"

using enum Entity_flag;

namespace {

// Searching one side is enough, since collide enters the hit in both sets.
bool is_partner(Collidable& a, Collidable& b) {
  a.lock();
  const bool found = a.partners.contains(&b);
  a.unlock();
  return found;
}

// Each thread's copies of two hitboxes and the world corners of one polygon pair; they keep
// their storage, so the test allocates only while they grow.
struct Scratch {
  Hitbox a, b;
  std::vector<Vec> points_a, points_b;
};
// One per thread, so the copies stay valid after the critical section that filled them has ended.
thread_local Scratch scratch;

// Only moves the points; any rotation must already be in the polygon.
void place(std::vector<Vec>& out, cr<Polygon> polygon, Vec pos) {
  out.clear();
  const Vec origin = polygon.offset + pos;
  for (Vec point : polygon.points)
    out.push_back(point + origin);
}

bool polygons_overlap(cr<Hitbox> a, Vec pos_a, cr<Hitbox> b, Vec pos_b) {
  for (cr<Polygon> p : a.polygons) {
    if (p.points.empty())
      continue;
    // Placed once per polygon of a and reused against all polygons of b.
    place(scratch.points_a, p, pos_a);
    for (cr<Polygon> q : b.polygons) {
      if (q.points.empty())
        continue;
      place(scratch.points_b, q, pos_b);
      if (convex_overlap(scratch.points_a, scratch.points_b))
        return true;
    }
  }
  return false;
}

} // namespace

bool inside_collision_band(Vec pos) {
  constexpr real band = 32;
  return pos.x > -band && pos.x < graphic::width + band && pos.y > -band &&
         pos.y < graphic::height + band;
}

Collision_traits Collision_traits::of(const Collidable& entity) {
  return {&entity, entity.master, entity.type_hash, entity.status.load_relaxed()};
}

// Swapping a and b gives the same answer, because each one-sided rule is checked both ways. Of the
// pair rules, only the position check depends on the order.
bool traits_allow(cr<Collision_traits> a, cr<Collision_traits> b) {
  const Entity_status &sa = a.status, &sb = b.status;
  if (!sa.get(live) || !sb.get(live))
    return false;
  // A bullet with this flag passes through the entity that is its master. An entity without a
  // master matches nothing here, as self is never null in traits made by of.
  if ((sa.get(ignore_master) && a.master == b.self) ||
      (sb.get(ignore_master) && b.master == a.self))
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

bool can_collide(Collidable& a, Collidable& b) {
  // The rules on status bits come before the partner lookup, which takes a lock.
  return inside_collision_band(a.phys.pos) && &a != &b &&
         traits_allow(Collision_traits::of(a), Collision_traits::of(b)) && !is_partner(a, b);
}

// The hitbox pointer is borrowed from the entity. Another get_hitbox call may rewrite what it
// points to, as Cosmic_hunter does with its merged hitbox, so a candidate must not outlive the
// pass it was made for.
std::optional<Collision_candidate> Collision_candidate::of(Collidable& entity) {
  const Hitbox* hitbox = entity.get_hitbox();
  if (!hitbox)
    return {};
  return Collision_candidate{&entity,
                             hitbox,
                             entity.phys.pos + hitbox->center,
                             hitbox->radius,
                             inside_collision_band(entity.phys.pos),
                             Collision_traits::of(entity)};
}

bool intersect(Collidable& a, Collidable& b) {
  if (&a == &b)
    return false;
  const Vec pos_a = a.phys.pos, pos_b = b.phys.pos;
  bool near = false;
  // Fetching updates the entities' caches, and a hitbox may be rebuilt by the fetch.
#pragma omp critical(hitbox_copies)
  {
    const auto ca = Collision_candidate::of(a);
    const auto cb = ca ? Collision_candidate::of(b) : std::nullopt;
    if (cb && circles_overlap(*ca, *cb)) {
      // Copied because another thread's fetch may rebuild the hitbox as soon as the section ends.
      // The polygon test, the costly part, can then run outside it.
      scratch.a = *ca->hitbox;
      scratch.b = *cb->hitbox;
      near = true;
    }
  }
  return near && polygons_overlap(scratch.a, pos_a, scratch.b, pos_b);
}

// Reads the hitboxes through the candidates' pointers without copying, which holds only while
// nobody fetches a hitbox.
bool intersect(cr<Collision_candidate> a, cr<Collision_candidate> b) {
  return a.entity != b.entity && circles_overlap(a, b) &&
         polygons_overlap(*a.hitbox, a.entity->phys.pos, *b.hitbox, b.entity->phys.pos);
}

// Both locks are held together, so the order matters: if one thread took (A, B) and another (B,
// A), each could wait for the other forever. The members must be two different entities; the
// callers here check that first.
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

bool can_collide(cr<Collision_candidate> a, cr<Collision_candidate> b) {
  return a.in_band && a.entity != b.entity && traits_allow(a.traits, b.traits) &&
         !is_partner(*a.entity, *b.entity);
}

void pair_step(cr<Collision_candidate> a, cr<Collision_candidate> b) {
  // The partner lookup takes a lock and the polygon test is the longest, so they come last and run
  // only for pairs that passed everything else.
  if (circles_overlap(a, b) && a.in_band && a.entity != b.entity &&
      traits_allow(a.traits, b.traits) && !is_partner(*a.entity, *b.entity) &&
      polygons_overlap(*a.hitbox, a.entity->phys.pos, *b.hitbox, b.entity->phys.pos))
    collide(*a.entity, *b.entity);
}
