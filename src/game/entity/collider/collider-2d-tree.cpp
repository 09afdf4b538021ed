/*
 * Builds a binary tree over the candidates for the tick and tests pairs in its leaves. Resolve
 * gathers candidates, positions and circles under shared indices, then one thread starts the
 * recursive split while the team picks up the tasks it makes. Division goes by the spread of the
 * positions, but the circles decide which child gets a candidate. Nodes survive between ticks and
 * are switched off before reuse.
 */
#include "game/entity/collider/collider-2d-tree.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/threads.hpp"

namespace {

constexpr real smallest_side = 10;

// Parts holding fewer entities (both children together) are divided by the task that made them.
constexpr std::size_t divided_in_tasks_from = 2048;

Rect bounds_of(cr<std::vector<Vec>> positions, cr<std::vector<std::size_t>> indices) {
  // The corners start inside out, so the first position replaces both; the list must not be empty.
  Vec low(1'000'000, 1'000'000), high(-1'000'000, -1'000'000);
  for (std::size_t i : indices) {
    const Vec pos = positions[i];
    low = {std::min(low.x, pos.x), std::min(low.y, pos.y)};
    high = {std::max(high.x, pos.x), std::max(high.y, pos.y)};
  }
  return {low, high - low};
}

// Recurses to the left and loops to the right. Clearing the lists matters because divide appends
// to whatever its children hold.
void deactivate(Collider_2d_tree::Node* node) {
  for (; node; node = node->right.get()) {
    node->active = false;
    node->entities.clear();
    deactivate(node->left.get());
  }
}

// Every pair of the node's list whose circles overlap gets the pair step, in list order.
void test_node(cr<Candidates> candidates, cr<Circles> all, cr<std::vector<std::size_t>> list) {
  // Copies the listed circles next to each other, so that the overlap pass reads consecutive
  // memory; index k here is a place in the list, not a candidate index.
  thread_local Circles circles;
  circles.resize(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    circles.x[k] = all.x[list[k]];
    circles.y[k] = all.y[list[k]];
    circles.r[k] = all.r[list[k]];
  }
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    cr<Collision_candidate> a = candidates[list[i]];
    for_each_overlap(circles, i, list.size(),
                     [&](std::size_t j) { pair_step(a, candidates[list[j]]); });
  }
}

void outline(const Collider_2d_tree::Node* node, Image& dst, Vec offset) {
  if (!node || !node->active)
    return;
  draw_rect_plain(dst, Rect(node->rect.pos() + offset, node->rect.size()), 255);
  outline(node->left.get(), dst, offset);
  outline(node->right.get(), dst, offset);
}

} // namespace

Collider_2d_tree::Collider_2d_tree(int max_depth) : _max_depth(max_depth) {}

void Collider_2d_tree::resolve(const std::vector<Entity*>& entities, Delta_time) {
  gather_candidates_in_band(_candidates, _positions, entities);
  const std::size_t n = _candidates.size();
  if (n < 2)
    return;
  if (!_root)
    _root = std::make_unique<Node>();
  deactivate(_root.get());
  _root->active = true;
  _circles.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    _root->entities.push_back(i);
    _circles.set(i, _candidates[i]);
  }
  _bounds = bounds_of(_positions, _root->entities);
  _root->rect = _bounds;
  // Small lists get a shallower tree: with a maximum depth of 6, 10 candidates allow 3 levels and
  // 36 or more allow all 6.
  const int budget = std::min(_max_depth, static_cast<int>(std::floor(std::sqrt(n))));
#pragma omp parallel num_threads(graphic::pass_threads())
#pragma omp single
  // Test tasks may still be waiting when split returns; the end of the parallel region waits for
  // them.
  split(_root.get(), budget);
}

// A call changes only its own node and the children below it, so sibling tasks need no lock
// between them.
void Collider_2d_tree::split(Node* node, int budget) {
  if (!divide(*node, budget)) {
    if (node->entities.size() >= 2) {
#pragma omp task firstprivate(node)
      test_node(_candidates, _circles, node->entities);
    }
    return;
  }
  Node *const left = node->left.get(), *const right = node->right.get();
  if (left->entities.size() + right->entities.size() < divided_in_tasks_from) {
    split(left, budget - 1);
    split(right, budget - 1);
    return;
  }
#pragma omp task firstprivate(left, budget)
  split(left, budget - 1);
#pragma omp task firstprivate(right, budget)
  split(right, budget - 1);
}

bool Collider_2d_tree::divide(Node& node, int budget) {
  if (budget == 0 || node.entities.size() < 2)
    return false;
  const Rect spread = bounds_of(_positions, node.entities);
  // A tie cuts across y.
  node.split_x = spread.w > spread.h;
  const Rect& r = node.rect;
  Rect left, right;
  if (node.split_x) {
    // The cut is measured from the node's own edge, the distance from the spread. A node at x = 0,
    // 400 wide, whose positions spread over 300, is cut into 150 and 250.
    const real half = spread.w / 2;
    left = {r.x, r.y, half, r.h};
    right = {r.x + half, r.y, r.w - half, r.h};
  } else {
    const real half = spread.h / 2;
    left = {r.x, r.y, r.w, half};
    right = {r.x, r.y + half, r.w, r.h - half};
  }
  // Refusing here, before the children are touched, leaves the node's list whole for testing as a
  // leaf. A side of exactly 10 is refused too.
  for (cr<Rect> child : {left, right})
    if (child.w <= smallest_side || child.h <= smallest_side)
      return false;
  if (!node.left) {
    node.left = std::make_unique<Node>();
    node.right = std::make_unique<Node>();
  }
  node.left->active = node.right->active = true;
  node.left->rect = left;
  node.right->rect = right;
  const real edge = node.split_x ? left.x + left.w : left.y + left.h;
  const std::vector<real>& along = node.split_x ? _circles.x : _circles.y;
  for (std::size_t i : node.entities) {
    const real c = along[i], reach = _circles.r[i];
    // With the edge at 150 and radius 5, a centre at 140 goes left, 156 goes right, and 148 goes
    // to both. A left-only and a right-only circle cannot overlap, so no pair is lost; two circles
    // that both cross the edge can meet in both parts.
    if (c + reach < edge) {
      node.left->entities.push_back(i);
    } else {
      node.right->entities.push_back(i);
      if (!(edge <= c - reach))
        node.left->entities.push_back(i);
    }
  }
  node.entities.clear();
  return true;
}

void Collider_2d_tree::debug_draw(Image& dst, Vec offset) { outline(_root.get(), dst, offset); }
