// The resolver that keeps a quadtree over a square covering the canvas: each tick it stores the
// candidates by their hitbox centres, gathers the pairs near each one whose hitbox circles
// overlap into a set (each pair once) and tests them, in parallel when there are many.
#pragma once

#include <tsl/robin_set.h>

#include "game/entity/collider/candidates.hpp"
#include "game/entity/collider/circles.hpp"
#include "game/entity/collider/collider.hpp"
#include "util/math/rect.hpp"
#include "util/mem-pool.hpp"

class Collider_qtree final : public Collider {
public:
  // More than this many candidates gather their pairs in parallel.
  static constexpr std::size_t serial_gather_limit = 74;
  // More than this many pairs are tested in parallel.
  static constexpr std::size_t serial_test_limit = 299;

  struct Node {
    std::vector<std::size_t> entities; // candidate indices stored here this tick
    Node* children[4]{};               // top-left, top-right, bottom-left, bottom-right
    // How many each child and its descendants store this tick, counted while inserting: queries
    // skip the empty ones without reading them.
    std::size_t stored_in_child[4]{};
    bool split = false; // splits last for the collider's life
    Rect rect;
    std::uint64_t depth = 0;
  };

  // The root is the square (0, 0, max(width, height)).
  Collider_qtree(std::uint64_t max_depth, std::uint64_t capacity, int width, int height);

  void resolve(const std::vector<Entity*>& entities, Delta_time dt) override;
  // The cross lines of the split nodes.
  void debug_draw(Image& dst, Vec offset) override;

  const Node& root() const { return *_root; }
  std::size_t pair_count() const { return _pairs.size(); }

private:
  // A pair of candidate indices, the one of the entity at the higher address first.
  using Pair = std::pair<std::size_t, std::size_t>;
  struct Pair_hash {
    std::size_t operator()(cr<Pair> pair) const {
      return static_cast<std::size_t>(std::uint64_t{pair.first} * (std::uint64_t{1} << 31) +
                                      pair.second);
    }
  };
  // Buckets by a prime modulus: the hash's low bits alone would be the second index.
  using Pair_set = tsl::robin_set<Pair, Pair_hash, std::equal_to<Pair>, std::allocator<Pair>, false,
                                  tsl::rh::prime_growth_policy>;

  std::uint64_t _max_depth;
  std::uint64_t _capacity;
  Mem_pool _pool;
  Node* _root;
  Candidates _candidates;
  Circles _circles; // the candidates' hitbox circles, in the same order
  Pair_set _pairs;
  std::vector<Pair_set> _thread_pairs;
  std::vector<Pair> _pair_list;

  Vec stored_point(std::size_t candidate) const;
  // The hitbox reaches beyond a quarter of the rectangle.
  bool too_large(std::size_t candidate, cr<Rect> rect) const;
  void insert(Node* node, std::size_t candidate);
  // visit(index) for what the node and the children the circle meets store, in that order; the
  // node itself is met.
  template <class Visit>
  void query(const Node* node, Vec centre, real radius, Visit& visit) const;
  // can_collide without the partners' lock: only while gathering, when no thread records a hit.
  static bool may_pair(cr<Collision_candidate> a, cr<Collision_candidate> b);
  Pair ordered(std::size_t a, std::size_t b) const;
  void gather_near(std::size_t candidate, Pair_set& into) const;
  void test_pair(cr<Pair> pair) const;
};
