/*
 * Rebuilds the contents of a quadtree each tick and uses it to find colliding pairs. Candidates go
 * by index into the tree. Each one then searches around its own centre, and pairs whose circles
 * overlap go into a set that drops duplicates before the polygon test. The tree's shape outlasts
 * the tick: splits stay, while lists and counts are emptied before the next insertion. The stored
 * indices refer to _candidates and _circles, so all three must be refilled together. Gathering
 * reads partners without a lock and must therefore finish before the first hit is recorded.
 */
#include "game/entity/collider/collider-qtree.hpp"

#include <omp.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/threads.hpp"

namespace {

// Only where something was stored.
void clear_lists(Collider_qtree::Node* node) {
  node->entities.clear();
  // A zero count means that nothing was stored below that child this tick, so its whole subtree
  // can be skipped. The count is reset in the same step, ready for the next insertions.
  if (!node->split)
    return;
  for (int i = 0; i < 4; ++i)
    if (std::exchange(node->stored_in_child[i], 0) != 0)
      clear_lists(node->children[i]);
}

// The quarters of a node's square, in the children's order.
std::array<Rect, 4> quarters_of(cr<Rect> r) {
  const real w = r.w / 2, h = r.h / 2;
  return {Rect(r.x, r.y, w, h), Rect(r.x + w, r.y, w, h), Rect(r.x, r.y + h, w, h),
          Rect(r.x + w, r.y + h, w, h)};
}

// The child whose quarter holds the point; points outside the node go to the nearest row and
// column by the same tests.
int child_index(cr<Rect> rect, Vec point) {
  const bool upper = point.y >= rect.y && point.y < rect.y + rect.h * 0.5f;
  const bool left = point.x >= rect.x && point.x < rect.x + rect.w * 0.5f;
  return (upper ? 0 : 2) + (left ? 0 : 1);
}

// Clamping the centre gives the rectangle's nearest point, and touching counts as meeting. For a
// 10 by 10 square at the origin, centre (13, 14) and radius 5, the nearest point is (10, 10) and 9
// + 16 <= 25 holds.
bool meets(cr<Rect> rect, Vec centre, real radius) {
  const Vec nearest(std::clamp(centre.x, rect.x, rect.x + rect.w),
                    std::clamp(centre.y, rect.y, rect.y + rect.h));
  const Vec between = centre - nearest;
  return dot(between, between) <= radius * radius;
}

// Leaves draw nothing. As splits are permanent, the crosses also show divisions that hold no
// candidate this tick.
void draw_crosses(const Collider_qtree::Node* node, Image& dst, Vec offset) {
  if (!node->split)
    return;
  const Rect& r = node->rect;
  const real mid_x = offset.x + r.x + r.w / 2, mid_y = offset.y + r.y + r.h / 2;
  draw_line_diff(dst, {mid_x, std::floor(offset.y + r.y)},
                 {mid_x, std::ceil(offset.y + r.y + r.h)});
  draw_line_diff(dst, {std::floor(offset.x + r.x), mid_y},
                 {std::ceil(offset.x + r.x + r.w), mid_y});
  for (const Collider_qtree::Node* child : node->children)
    draw_crosses(child, dst, offset);
}

} // namespace

Collider_qtree::Collider_qtree(std::uint64_t max_depth, std::uint64_t capacity, int width,
                               int height)
    : _max_depth(max_depth), _capacity(capacity), _root(_pool.new_object<Node>()) {
  // The longer side is used both ways, so every node is a square and the canvas is covered
  // whichever way it is oriented.
  const auto side = static_cast<real>(std::max(width, height));
  _root->rect = {0, 0, side, side};
}

// Centres outside the root are moved to its edge, so they are still stored in a cell. Clamping
// never moves two points further apart, so a search around clamped points still reaches every
// neighbour that was within its radius.
Vec Collider_qtree::stored_point(std::size_t candidate) const {
  const Vec centre = _candidates[candidate].centre;
  const Rect& root = _root->rect;
  return {std::clamp(centre.x, root.x, root.x + root.w),
          std::clamp(centre.y, root.y, root.y + root.h)};
}

bool Collider_qtree::too_large(std::size_t candidate, cr<Rect> rect) const {
  const Hitbox& hitbox = *_candidates[candidate].hitbox;
  // Only the hitbox's own offset and size count, not where the entity is. In a square 100 wide, an
  // offset of 10 with a radius of 45 reaches 55, past the half width of 50, so the node is not
  // split for it.
  const double half_w = rect.w * 0.5, half_h = rect.h * 0.5;
  return std::abs(double{hitbox.center.x}) + hitbox.radius > half_w ||
         std::abs(double{hitbox.center.y}) + hitbox.radius > half_h;
}

// Walks down to a leaf, counting the candidate at each split node passed. A full leaf splits and
// the loop goes on down from there. With a capacity of 1, two candidates at the same point split
// node after node until _max_depth, where the leaf takes any number; this limit is what ends the
// loop for coinciding points.
void Collider_qtree::insert(Node* node, std::size_t candidate) {
  const Vec point = stored_point(candidate);
  for (;;) {
    while (node->split) {
      const int child = child_index(node->rect, point);
      ++node->stored_in_child[child];
      node = node->children[child];
    }
    if (node->entities.size() < _capacity) {
      node->entities.push_back(candidate);
      return;
    }
    if (node->depth >= _max_depth || too_large(candidate, node->rect)) {
      node->entities.push_back(candidate);
      return;
    }
    node->split = true;
    const std::array<Rect, 4> quarters = quarters_of(node->rect);
    for (int i = 0; i < 4; ++i) {
      Node* child = node->children[i] = _pool.new_object<Node>();
      child->rect = quarters[i];
      child->depth = node->depth + 1;
    }
    // The list is moved out first because the recursive calls start at this node, which is now
    // split, and hand each index to a child. That also fills this node's child counts; the
    // ancestors have counted these candidates already.
    std::vector<std::size_t> held;
    held.swap(node->entities);
    for (std::size_t earlier : held)
      insert(node, earlier);
  }
}

template <class Visit>
void Collider_qtree::query(const Node* node, Vec centre, real radius, Visit& visit) const {
  for (std::size_t stored : node->entities)
    visit(stored);
  if (!node->split)
    return;
  const std::array<Rect, 4> quarters = quarters_of(node->rect);
  for (int i = 0; i < 4; ++i)
    if (node->stored_in_child[i] != 0 && meets(quarters[i], centre, radius))
      query(node->children[i], centre, radius, visit);
}

bool Collider_qtree::may_pair(cr<Collision_candidate> a, cr<Collision_candidate> b) {
  return a.in_band && a.entity != b.entity && traits_allow(a.traits, b.traits) &&
         !a.entity->partners.contains(b.entity);
}

// collide locks the first member before the second. Ordering by address gives a pair the same
// order whichever member found it, so two threads cannot each hold a lock the other waits for.
Collider_qtree::Pair Collider_qtree::ordered(std::size_t a, std::size_t b) const {
  return _candidates[a].entity > _candidates[b].entity ? Pair{a, b} : Pair{b, a};
}

// Overlapping circles have centres closer than the sum of their radii, which is at most twice the
// larger one. A search of twice its own radius thus reaches every overlapping partner that is no
// larger; a larger partner may have to find the pair from its side. With radii 10 and 4 at
// distance 13, the first searches 20 and finds the second, whose own search covers only 8.
void Collider_qtree::gather_near(std::size_t candidate, Pair_set& into) const {
  const Vec centre = stored_point(candidate);
  const real radius = 2 * _candidates[candidate].radius;
  cr<Collision_candidate> self = _candidates[candidate];
  // Pairs whose circles miss would fail the test anyway.
  auto visit = [&](std::size_t other) {
    if (_circles.overlap(candidate, other) && may_pair(self, _candidates[other]))
      into.insert(ordered(candidate, other));
  };
  if (meets(_root->rect, centre, radius))
    query(_root, centre, radius, visit);
}

void Collider_qtree::test_pair(cr<Pair> pair) const {
  cr<Collision_candidate> p = _candidates[pair.first], q = _candidates[pair.second];
  // Another thread may be adding to the same partners set through collide, so even the lookup
  // needs the lock.
  p.entity->lock();
  const bool recorded = p.entity->partners.contains(q.entity);
  p.entity->unlock();
  if (!recorded && intersect(p, q))
    collide(*p.entity, *q.entity);
}

void Collider_qtree::resolve(const std::vector<Entity*>& entities, Delta_time) {
  // The lists still hold last tick's indices, which mean nothing once _candidates is refilled.
  clear_lists(_root);
  gather_candidates(_candidates, entities);
  _circles.resize(_candidates.size());
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    _circles.set(i, _candidates[i]);
    insert(_root, i);
  }
  _pairs.clear();

  const std::size_t n = _candidates.size();
  if (n <= serial_gather_limit) {
    for (std::size_t i = 0; i < n; ++i)
      gather_near(i, _pairs);
  } else {
    // The sets are indexed by thread number, so the team must not be larger than this count. Each
    // thread writes only to its own set and needs no lock.
    const auto threads = static_cast<std::size_t>(omp_get_max_threads());
    _thread_pairs.resize(threads);
    for (Pair_set& set : _thread_pairs)
      set.clear();
    const auto count = static_cast<std::int64_t>(n);
#pragma omp parallel for schedule(dynamic, 1) num_threads(graphic::pass_threads())
    for (std::int64_t i = 0; i < count; ++i) {
      const auto thread = static_cast<std::size_t>(omp_get_thread_num());
      gather_near(static_cast<std::size_t>(i), _thread_pairs[thread]);
    }
    // Two threads can hold the same pair, each having found it from a different member; inserting
    // into _pairs keeps one.
    for (cr<Pair_set> set : _thread_pairs)
      for (cr<Pair> pair : set)
        if (may_pair(_candidates[pair.first], _candidates[pair.second]))
          _pairs.insert(pair);
  }

  if (_pairs.size() <= serial_test_limit) {
    for (cr<Pair> pair : _pairs)
      test_pair(pair);
    return;
  }
  // The parallel loop needs access by index, which the hash set does not offer.
  _pair_list.assign(_pairs.begin(), _pairs.end());
  const auto count = static_cast<std::int64_t>(_pair_list.size());
#pragma omp parallel for schedule(dynamic, 4) num_threads(graphic::pass_threads())
  for (std::int64_t i = 0; i < count; ++i)
    test_pair(_pair_list[static_cast<std::size_t>(i)]);
}

void Collider_qtree::debug_draw(Image& dst, Vec offset) { draw_crosses(_root, dst, offset); }
