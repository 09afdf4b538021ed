// The resolver that halves the candidates' box along its wider spread, a few times, and tests
// the pairs of each part in an OpenMP task of its own. The default resolver of every level.
#pragma once

#include "game/entity/collider/candidates.hpp"
#include "game/entity/collider/circles.hpp"
#include "game/entity/collider/collider.hpp"
#include "util/math/rect.hpp"

class Collider_2d_tree final : public Collider {
public:
  // Nodes are kept from tick to tick; children are made on a node's first split.
  struct Node {
    Rect rect;
    std::vector<std::size_t> entities; // candidate indices; emptied when the node is split
    Unique<Node> left, right;
    bool active = false;
    bool split_x = false;
  };

  explicit Collider_2d_tree(int max_depth);

  void resolve(const std::vector<Entity*>& entities, Delta_time dt) override;
  // The outlines of the active nodes.
  void debug_draw(Image& dst, Vec offset) override;

  const Node* root() const { return _root.get(); }
  const Candidates& candidates() const { return _candidates; }

private:
  int _max_depth;
  Rect _bounds;
  Unique<Node> _root;
  Candidates _candidates;
  std::vector<Vec> _positions; // the candidates', in the same order
  Circles _circles;            // the candidates' hitbox circles, in the same order

  // Divides the node and its parts (the larger ones in tasks of their own), and tests each
  // undivided part that holds a pair in a task of its own; runs inside the parallel region.
  void split(Node* node, int budget);
  // Gives the node's entities to its two children; false when the node stays undivided.
  bool divide(Node& node, int budget);
};
