#include "game/entity/collider/collider-2d-tree.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/threads.hpp"

namespace {

constexpr real smallest_side = 10;

Rect bounds_of(cr<Candidates> candidates, cr<std::vector<std::size_t>> indices) {
  Vec low(1'000'000, 1'000'000), high(-1'000'000, -1'000'000);
  for (std::size_t i : indices) {
    const Vec pos = candidates[i].entity->phys.pos;
    low = {std::min(low.x, pos.x), std::min(low.y, pos.y)};
    high = {std::max(high.x, pos.x), std::max(high.y, pos.y)};
  }
  return {low, high - low};
}

void deactivate(Collider_2d_tree::Node* node) {
  for (; node; node = node->right.get()) {
    node->active = false;
    node->entities.clear();
    deactivate(node->left.get());
  }
}

void test_node(cr<Candidates> candidates, cr<std::vector<std::size_t>> list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      pair_step(candidates[list[i]], candidates[list[j]]);
}

// One task per active node that holds a pair, made in pre-order by one thread.
void spawn_tasks(const Collider_2d_tree::Node* node, cr<Candidates> candidates) {
  if (!node || !node->active)
    return;
  if (node->entities.size() >= 2) {
#pragma omp task firstprivate(node) shared(candidates)
    test_node(candidates, node->entities);
  }
  spawn_tasks(node->left.get(), candidates);
  spawn_tasks(node->right.get(), candidates);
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
  gather_candidates_in_band(_candidates, entities);
  const std::size_t n = _candidates.size();
  if (n < 2)
    return;
  if (!_root)
    _root = std::make_unique<Node>();
  deactivate(_root.get());
  _root->active = true;
  for (std::size_t i = 0; i < n; ++i)
    _root->entities.push_back(i);
  _bounds = bounds_of(_candidates, _root->entities);
  _root->rect = _bounds;
  split(*_root, std::min(_max_depth, static_cast<int>(std::floor(std::sqrt(n)))));
#pragma omp parallel num_threads(graphic::pass_threads())
#pragma omp single
  spawn_tasks(_root.get(), _candidates);
}

void Collider_2d_tree::split(Node& node, int budget) {
  if (budget == 0 || node.entities.size() < 2)
    return;
  const Rect spread = bounds_of(_candidates, node.entities);
  node.split_x = spread.w > spread.h;
  const Rect& r = node.rect;
  Rect left, right;
  if (node.split_x) {
    const real half = spread.w / 2;
    left = {r.x, r.y, half, r.h};
    right = {r.x + half, r.y, r.w - half, r.h};
  } else {
    const real half = spread.h / 2;
    left = {r.x, r.y, r.w, half};
    right = {r.x, r.y + half, r.w, r.h - half};
  }
  for (cr<Rect> child : {left, right})
    if (child.w <= smallest_side || child.h <= smallest_side)
      return;
  if (!node.left) {
    node.left = std::make_unique<Node>();
    node.right = std::make_unique<Node>();
  }
  node.left->active = node.right->active = true;
  node.left->rect = left;
  node.right->rect = right;
  const real edge = node.split_x ? left.x + left.w : left.y + left.h;
  for (std::size_t i : node.entities) {
    cr<Collision_candidate> candidate = _candidates[i];
    const real c = node.split_x ? candidate.centre.x : candidate.centre.y;
    const real reach = candidate.radius;
    if (c + reach < edge) {
      node.left->entities.push_back(i);
    } else {
      node.right->entities.push_back(i);
      if (!(edge <= c - reach))
        node.left->entities.push_back(i);
    }
  }
  node.entities.clear();
  split(*node.left, budget - 1);
  split(*node.right, budget - 1);
}

void Collider_2d_tree::debug_draw(Image& dst, Vec offset) {
  outline(_root.get(), dst, offset);
}
