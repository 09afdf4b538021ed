/*
 * Holds the collision resolvers to one reference, the pairs that the simple resolver finds in the
 * same crowd. Random crowds come from `Collision_scene` and are compared as index maps through
 * `resolved_by`; hand-placed ones come from `Crowd`, whose entities are inspected directly. A
 * resolver records its hits in the `partners` of the entities, so these must be emptied between
 * two resolvers that are to be compared. Further tests look inside the grid, the trees, the
 * clusters and the circle lists at the sizes and positions where their behaviour changes.
 */
#include "game/entity/collider/collider.hpp"

#include <omp.h>

#include "entity-support.hpp"
#include "game-devkit/collision-scene.hpp"
#include "game/entity/collider/circles.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/collider/collider-experimental.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/collider/collider-qtree.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "support/checks.hpp"

#include <cmath>

namespace {

using enum Entity_flag;
using Partners = std::map<std::size_t, std::set<std::size_t>>;

Partners resolved_by(cr<Str> name, Collision_scene& scene) {
  // Partners stay on the entities after a resolve; without clearing, a resolver that finds nothing
  // would still show the pairs of the one before.
  scene.clear_hits();
  make_collider(name)->resolve(scene.entities(), 1.0 / 240);
  return scene.partners();
}

bool is_subset(cr<Partners> small, cr<Partners> large) {
  // An entity with an empty partner set passes even if `large` lacks it; only actual pairs have to
  // be present.
  for (const auto& [entity, partners] : small)
    for (std::size_t partner : partners)
      if (!large.contains(entity) || !large.at(entity).contains(partner))
        return false;
  return true;
}

TEST(Collider_test, the_table_holds_the_seven_makers_in_the_consoles_order) {
  Strs names;
  for (cr<Collider_maker> maker : collider_makers) {
    names.push_back(maker.name);
    EXPECT_NE(maker.make(), nullptr) << maker.name;
  }
  EXPECT_THAT(names, ElementsAre("empty", "simple", "experimental", "experimental-2", "qtree",
                                 "grid", "2d-tree"));
}

TEST(Collider_test, every_resolver_finds_the_pairs_of_the_simple_one) {
  // Spans x from -31.9 to 543.9 and y from -31.9 to 415.9, just inside the margin of 32 pixels
  // around the 512 by 384 canvas in which `can_collide` accepts a position.
  const Rect band(-31.9f, -31.9f, 512 + 63.8f, 384 + 63.8f);
  std::size_t pairs = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed)
    for (int threads : {1, 8}) {
      omp_set_num_threads(threads);
      // 397 is 4 less than 401, so the counts fall by 4 per seed: 397 for seed 1, 393 for seed 2,
      // 353 for seed 12.
      const int count = static_cast<int>(seed * 397 % 401);
      Collision_scene scene(seed, count * 3 / 4, count / 4, band);
      const Partners expected = resolved_by("simple", scene);
      pairs += scene.pair_count();
      for (Cstr name : {"experimental-2", "grid", "2d-tree", "qtree"})
        EXPECT_EQ(resolved_by(name, scene), expected)
            << name << ", seed " << seed << ", " << count << " entities, " << threads << " threads";
      // This resolver may miss pairs, but it may not report one that the simple resolver does not.
      EXPECT_TRUE(is_subset(resolved_by("experimental", scene), expected)) << seed;
      EXPECT_THAT(resolved_by("empty", scene), IsEmpty());
    }
  // Equal maps prove little if they are nearly empty, so the crowds together must yield plenty of
  // pairs.
  EXPECT_GT(pairs, 1000u);
}

TEST(Collider_test, a_crowd_in_a_corner_and_outside_the_canvas_is_found_alike) {
  // The area runs from -31.9 to 48.1 on both axes, so the canvas corner (0, 0) lies well inside it
  // and many coordinates are negative.
  Collision_scene scene(99, 300, 100, Rect(-31.9f, -31.9f, 80, 80));
  const Partners expected = resolved_by("simple", scene);
  EXPECT_GT(scene.pair_count(), 299u);
  for (Cstr name : {"grid", "2d-tree", "qtree"})
    EXPECT_EQ(resolved_by(name, scene), expected) << name;
}

TEST(Collider_test, zero_or_one_candidate_does_nothing_and_resolving_changes_no_entity) {
  for (cr<Collider_maker> maker : collider_makers) {
    Collision_scene lonely(3, 1, 0, Rect(10, 10, 1, 1));
    maker.make()->resolve(lonely.entities(), 0);
    maker.make()->resolve({}, 0);
    EXPECT_THAT(lonely.partners(), IsEmpty()) << maker.name;
  }
  Collision_scene scene(5, 150, 50, Rect(0, 0, 200, 200));
  std::vector<std::tuple<Vec, real, std::int64_t>> before;
  for (std::size_t i = 0; i < scene.size(); ++i)
    before.emplace_back(scene.at(i).phys.pos, scene.at(i).phys.deg, scene.at(i).hp);
  Partners first;
  for (cr<Collider_maker> maker : collider_makers) {
    maker.make()->resolve(scene.entities(), 0); // hits of the earlier ones stay recorded
    // A resolve may only record hits; position, heading and hit points must be exactly what they
    // were before the first resolver ran.
    for (std::size_t i = 0; i < scene.size(); ++i)
      EXPECT_EQ(std::tuple(scene.at(i).phys.pos, scene.at(i).phys.deg, scene.at(i).hp), before[i]);
    if (first.empty())
      first = scene.partners();
  }
  EXPECT_EQ(scene.partners(), resolved_by("simple", scene));
}

// Collidables with the given square hitboxes at the given positions.
struct Crowd {
  // The entities' animation contexts are built from raw pointers, so the animations are kept here.
  // As the first member they are destroyed last, after the entities.
  std::vector<Shared<Anim>> anims;
  // Held by pointer, so the references returned by `add` and the addresses in `list` stay valid
  // while the vector grows.
  std::vector<Unique<Collidable>> owned;
  std::vector<Entity*> list;

  // `half` is half the side of the square, so the circle around it has a radius of `half` times
  // the root of 2: a `half` of 3 gives about 4.24.
  Collidable& add(Vec pos, real half, Vec offset = {}) {
    anims.push_back(square_hitbox_anim(half, offset));
    auto entity = std::make_unique<Collidable>();
    entity->anim = Anim_ctx(anims.back().get());
    entity->phys.pos = pos;
    list.push_back(entity.get());
    owned.push_back(std::move(entity));
    return *owned.back();
  }
};

TEST(Collider_test, the_grid_tests_candidates_that_share_one_x) {
  Crowd crowd;
  Collidable& a = crowd.add({100, 50}, 3);
  Collidable& b = crowd.add({100, 54}, 3);
  Collider_grid grid(26);
  grid.resolve(crowd.list, 0);
  // Both positions have x = 100, an extent of zero width that still has to make one column. The
  // squares are 6 pixels high and 4 apart, so they overlap.
  EXPECT_EQ(grid.cols(), 1);
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_THAT(a.partners, ElementsAre(&b));
}

TEST(Collider_test, a_circle_goes_into_every_cell_it_reaches) {
  Crowd crowd;
  // These two span 0 to 52 on both axes, which gives two columns and two rows of 26 pixels.
  crowd.add({0, 0}, 1);
  crowd.add({52, 52}, 1);
  Collidable& straddler = crowd.add({26, 1}, 2.2f);    // radius about 3.1: columns 0 and 1
  // With its centre at (61, 40) and a radius of about 12.7 it reaches left to x = 48.3 and up to y
  // = 27.3, so it belongs in column 1 and row 1 although the centre is past the last column.
  Collidable& beyond = crowd.add({52, 40}, 9, {9, 0}); // its circle lies right of the grid
  Collider_grid grid(26);
  grid.resolve(crowd.list, 0);
  ASSERT_EQ(grid.cols(), 2);
  EXPECT_THAT(grid.cell(0, 0), testing::Contains(&straddler));
  EXPECT_THAT(grid.cell(1, 0), testing::Contains(&straddler));
  EXPECT_THAT(grid.cell(1, 1), testing::Contains(&beyond));
  EXPECT_THAT(grid.cell(0, 1), Not(testing::Contains(&beyond)));
}

// The deepest level of active nodes below the node.
int depth_of(const Collider_2d_tree::Node* node) {
  // A child that exists but is not active counts as absent, so only splits in use add to the
  // depth. A lone root gives 0.
  if (!node || !node->active || !node->left || !node->left->active)
    return 0;
  return 1 + std::max(depth_of(node->left.get()), depth_of(node->right.get()));
}

TEST(Collider_test, the_tree_budget_is_the_root_of_the_count_up_to_six) {
  // The root is rounded down: 35 gives 5.9 and so 5 levels, while 300 gives 17.3 and stops at the
  // 6 passed to the constructor.
  const std::pair<int, int> cases[]{{3, 1}, {8, 2}, {35, 5}, {36, 6}, {300, 6}};
  for (const auto& [count, depth] : cases) {
    Crowd crowd;
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    // Spreads the crowd so widely that the count limits the depth, not the smallest side allowed:
    // 36 entities span 340 by 255 pixels, which six splits in turn cut to about 42 by 32.
    const Vec step = Vec(408, 306) / static_cast<real>(side);
    for (int i = 0; i < count; ++i) // a square grid, so the parts split along x and y in turn
      crowd.add({step.x * static_cast<real>(i % side), step.y * static_cast<real>(i / side)}, 0.5f);
    Collider_2d_tree tree(6);
    tree.resolve(crowd.list, 0);
    EXPECT_EQ(depth_of(tree.root()), depth) << count;
  }
}

TEST(Collider_test, the_tree_splits_the_wider_spread_and_ties_along_y) {
  struct Case {
    std::vector<Vec> positions;
    bool split_x;
  };
  // The spreads are 100 by 30, 30 by 100 and 60 by 60. Four entities allow two levels, so the root
  // does split.
  const Case cases[]{{{{0, 0}, {100, 30}, {50, 15}, {20, 0}}, true},
                     {{{0, 0}, {30, 100}, {15, 50}, {0, 20}}, false},
                     {{{0, 0}, {60, 60}, {30, 30}, {0, 60}}, false}};
  for (const Case& c : cases) {
    Crowd crowd;
    for (Vec pos : c.positions)
      crowd.add(pos, 0.5f);
    Collider_2d_tree tree(6);
    tree.resolve(crowd.list, 0);
    ASSERT_TRUE(tree.root()->left) << c.split_x;
    EXPECT_EQ(tree.root()->split_x, c.split_x);
    EXPECT_EQ(tree.root()->left->rect.w, c.split_x ? tree.root()->rect.w / 2 : tree.root()->rect.w);
  }
}

TEST(Collider_test, the_tree_makes_no_side_of_10_pixels_or_less) {
  Crowd crowd;
  Collidable& a = crowd.add({0, 0}, 2);
  crowd.add({8, 100}, 2);
  Collidable& c = crowd.add({2, 3}, 2);
  crowd.add({6, 60}, 2);
  Collider_2d_tree tree(6);
  tree.resolve(crowd.list, 0); // 8 pixels wide: no split along y leaves a child wider than 10
  EXPECT_FALSE(tree.root()->left);
  // The count alone would allow two levels; the width keeps all four in the root, where `a` and
  // `c`, 2 by 3 pixels apart, must still be found.
  EXPECT_EQ(tree.root()->entities.size(), 4u);
  EXPECT_THAT(a.partners, ElementsAre(&c));
}

TEST(Collider_test, a_pair_across_the_split_line_is_in_both_halves_and_collides_once) {
  Crowd crowd;
  crowd.add({0, 0}, 1);
  crowd.add({20, 200}, 1);
  // The split line is at y = 100. With radii of about 4.24 the circles cover y 94.8 to 103.2 and
  // 97.8 to 106.2, so both cross it, and each half holds this pair and one corner entity.
  Collidable& a = crowd.add({10, 99}, 3);
  Collidable& b = crowd.add({10, 102}, 3);
  int hits = 0;
  a.hit_callbacks.push_back([&](Collidable&, Collidable&) { ++hits; });
  Collider_2d_tree tree(1);
  tree.resolve(crowd.list, 0);
  ASSERT_TRUE(tree.root()->left);
  EXPECT_FALSE(tree.root()->split_x);
  const auto& left = tree.root()->left->entities;
  const auto& right = tree.root()->right->entities;
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(right.size(), 3u);
  EXPECT_THAT(a.partners, ElementsAre(&b));
  // Callbacks run when `update` pays the recorded hits. The hit points are raised first because an
  // entity with 0 dies on its first update.
  a.hp = 5;
  a.update(0);
  EXPECT_EQ(hits, 1);
}

TEST(Collider_test, the_quadtree_splits_a_leaf_at_its_second_entity_and_keeps_the_split) {
  Crowd crowd;
  crowd.add({100, 100}, 2);
  crowd.add({400, 300}, 2);
  // Allows 7 levels below the root and 1 entity per leaf. The root becomes a square with the
  // longer side of the 512 by 384 area.
  Collider_qtree tree(7, 1, 512, 384);
  tree.resolve(crowd.list, 0);
  const Collider_qtree::Node& root = tree.root();
  ASSERT_TRUE(root.split);
  EXPECT_EQ(root.rect, Rect(0, 0, 512, 512));
  // Child 0 is the quarter with the low x and y, child 3 the one with the high x and y.
  EXPECT_EQ(root.children[0]->entities.size(), 1u);
  EXPECT_EQ(root.children[3]->entities.size(), 1u);
  tree.resolve({}, 0); // the crowd has left
  EXPECT_TRUE(root.split);
  EXPECT_TRUE(root.children[0]->entities.empty());
}

TEST(Collider_test, the_quadtree_keeps_a_large_entity_and_stores_none_without_a_hitbox) {
  Crowd crowd;
  // The circle has a radius of about 28.3, so it ends 148 pixels to the right of the position,
  // more than the 128 that are half of a 256-pixel quarter.
  Collidable& large = crowd.add({256, 256}, 20, {120, 0}); // reaches past half the root's quarter
  crowd.add({10, 10}, 2);
  crowd.add({20, 20}, 2);
  Collidable bare;
  crowd.list.push_back(&bare);
  Collider_qtree tree(7, 1, 512, 384);
  tree.resolve(crowd.list, 0);
  const Collider_qtree::Node& root = tree.root();
  ASSERT_TRUE(root.split);
  // Counting over the whole tree works wherever an entity is stored and shows one that is stored
  // twice or dropped. Of the four in the list, `bare` is the one left out.
  std::size_t stored = 0;
  const std::function<void(const Collider_qtree::Node&)> count =
      [&](const Collider_qtree::Node& node) {
        stored += node.entities.size();
        if (node.split)
          for (const Collider_qtree::Node* child : node.children)
            count(*child);
      };
  count(root);
  EXPECT_EQ(stored, 3u);
  EXPECT_THAT(large.partners, IsEmpty());
}

TEST(Collider_test, the_quadtree_changes_paths_at_75_entities_and_300_pairs_alike) {
  // The two counts lie on either side of a change of path, so both paths are held against the
  // simple resolver.
  for (int count : {74, 75}) {
    Collision_scene scene(static_cast<std::uint32_t>(count), count / 2, count - count / 2,
                          Rect(-20, -20, 120, 120));
    const Partners expected = resolved_by("simple", scene);
    EXPECT_EQ(resolved_by("qtree", scene), expected) << count;
  }
  for (int couples : {299, 300}) {
    // Overlapping couples 20 pixels apart, each in a leaf of the deepest level (4 pixels): each
    // couple is one pair, and no query reaches another.
    Crowd crowd;
    for (int i = 0; i < couples; ++i) {
      const Vec at(13 + i % 25 * 20, 13 + i / 25 * 20);
      crowd.add(at, 2);
      crowd.add(at + Vec(1.5f, 1), 2);
    }
    Collider_qtree tree(7, 1, 512, 384);
    tree.resolve(crowd.list, 0);
    EXPECT_EQ(tree.pair_count(), static_cast<std::size_t>(couples));
    // A couple occupies the indices 2k and 2k + 1, so flipping the lowest bit gives the partner: 6
    // and 7 name each other.
    for (std::size_t i = 0; i < crowd.owned.size(); ++i)
      EXPECT_THAT(crowd.owned[i]->partners, ElementsAre(crowd.owned[i ^ 1].get())) << i;
  }
}

TEST(Collider_test, the_experimental_clusters_join_at_touching_edges) {
  Crowd crowd;
  Collidable& a = crowd.add({10, 10}, 3);
  const real side = 2 * a.get_hitbox()->radius;
  // One circle diameter to the right, so the squares around the two circles share just an edge,
  // which is enough to join them. The third entity is far from both.
  crowd.add({10 + side, 10}, 3);
  crowd.add({200, 200}, 3);
  Collider_experimental experimental;
  experimental.resolve(crowd.list, 0);
  ASSERT_EQ(experimental.clusters().size(), 2u);
  EXPECT_EQ(experimental.clusters()[0].members.size(), 2u);
}

TEST(Collider_test, the_circle_tests_find_what_circles_overlap_finds_also_at_touching_distances) {
  // Centres on a lattice of 3 by 4 pixels with radii of half pixels: many pairs lie exactly at
  // the sum of their radii (3, 4 or 5 apart). Then pairs 1 ulp either side of touching.
  Candidates list;
  const real radii[]{1.5f, 2, 2.5f, 3.5f, 0.5f};
  // The 35 lattice points repeat with the same radii, since 35 is a multiple of 5, so the list
  // also holds identical circles. Small whole and half numbers are exact in floating point, which
  // makes touching exact: 2.5 + 2.5 against a distance of 5.
  for (int i = 0; i < 150; ++i) {
    Collision_candidate candidate;
    candidate.centre = {static_cast<real>(3 * (i % 7)), static_cast<real>(4 * (i / 7 % 5))};
    candidate.radius = radii[i % 5];
    list.push_back(candidate);
  }
  for (int i = 0; i < 40; ++i) {
    Collision_candidate a, b;
    a.centre = {100.f + 0.37f * static_cast<real>(i), 50.f - 0.11f * static_cast<real>(i)};
    b.centre = a.centre + Vec(1.3f + 0.07f * static_cast<real>(i), 0.9f);
    a.radius = 0.75f;
    const Vec between = b.centre - a.centre;
    const real touching = std::sqrt(dot(between, between)) - a.radius;
    // An odd `i` puts the radius one step below the computed touching value, an even `i` one step
    // above; 0 and 10 only give the direction.
    b.radius = std::nextafter(touching, i % 2 ? 0.f : 10.f);
    list.push_back(a);
    list.push_back(b);
  }
  Circles circles;
  circles.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    circles.set(i, list[i]);
  std::size_t touching = 0;
  // The range ends at 230, the whole list, and at 100 and 65 inside it, so circles past `last`
  // must not be reported.
  for (std::size_t last : {list.size(), std::size_t{100}, std::size_t{65}})
    for (std::size_t i = 0; i + 1 < last; ++i) {
      std::vector<std::size_t> expected, found;
      for (std::size_t j = i + 1; j < last; ++j) {
        if (circles_overlap(list[i], list[j]))
          expected.push_back(j);
        EXPECT_EQ(circles.overlap(i, j), circles_overlap(list[i], list[j])) << i << ", " << j;
        const Vec between = list[j].centre - list[i].centre;
        const real reach = list[i].radius + list[j].radius;
        touching += reach * reach == dot(between, between);
      }
      // Comparing the vectors also demands ascending order and no index twice.
      for_each_overlap(circles, i, last, [&](std::size_t j) { found.push_back(j); });
      EXPECT_EQ(found, expected) << i << " to " << last;
    }
  EXPECT_GT(touching, 300u);
}

TEST(Collider_test, a_lattice_on_the_cell_borders_is_found_alike_and_cells_keep_list_order) {
  // Squares on every half cell, so that every other column and row of centres lies exactly on
  // the cell borders and many circles cross them.
  Crowd crowd;
  for (int i = 0; i < 24 * 18; ++i) {
    const Vec at(static_cast<real>(13 * (i % 24)), static_cast<real>(13 * (i / 24)));
    crowd.add(at, i % 3 == 0 ? 8.f : 5.5f, Vec(i % 2 ? 0.f : 6.5f, 0));
  }
  // Entities are identified by their place in the list, which also serves to check the order
  // within the cells.
  std::map<const Entity*, std::size_t> index;
  for (std::size_t i = 0; i < crowd.list.size(); ++i)
    index[crowd.list[i]] = i;
  // Reads the partner sets and empties them, so it has to be called once after each resolve or the
  // next resolver inherits the hits. A pair appears twice, once from each side.
  const auto partners = [&] {
    std::set<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < crowd.owned.size(); ++i) {
      for (const Collidable* partner : crowd.owned[i]->partners)
        found.emplace(i, index.at(partner));
      crowd.owned[i]->partners.clear();
    }
    return found;
  };
  for (int threads : {1, 8}) {
    omp_set_num_threads(threads);
    make_collider("simple")->resolve(crowd.list, 0);
    const auto expected = partners();
    EXPECT_GT(expected.size(), 1000u);
    for (Cstr name : {"2d-tree", "qtree"}) {
      make_collider(name)->resolve(crowd.list, 0);
      EXPECT_EQ(partners(), expected) << name << ", " << threads << " threads";
    }
    Collider_grid grid(26);
    grid.resolve(crowd.list, 0);
    EXPECT_EQ(partners(), expected) << threads << " threads";
    // The thread count must not show in the cells: each lists its entities in list order. None is
    // empty, as the squares lie 13 pixels apart and a cell is 26 wide.
    for (int row = 0; row < grid.rows(); ++row)
      for (int col = 0; col < grid.cols(); ++col) {
        std::vector<std::size_t> held;
        for (const Collidable* entity : grid.cell(col, row))
          held.push_back(index.at(entity));
        EXPECT_TRUE(std::ranges::is_sorted(held)) << col << ", " << row;
        EXPECT_FALSE(held.empty()) << col << ", " << row;
      }
  }
}

// The gathered entities; the positions given for them must be theirs.
using Gathered = std::vector<const Collidable*>;

Gathered gathered(cr<Candidates> candidates, const std::vector<Vec>* positions) {
  if (positions) {
    EXPECT_EQ(positions->size(), candidates.size());
  }
  Gathered out;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    out.push_back(candidates[i].entity);
    // A wrong size is reported above without ending the test, so the index still needs its bound
    // here.
    if (positions && i < positions->size()) {
      EXPECT_EQ((*positions)[i], candidates[i].entity->phys.pos) << i;
    }
  }
  return out;
}

TEST(Collider_test, long_lists_are_gathered_as_their_parts_would_be_in_list_order) {
  Collision_scene scene(21, 7000, 2000, Rect(-60, -60, 640, 520));
  // Index 0 loses `collidable`, 7 loses `live`, 14 `collidable` again, so entities of both kinds
  // are scattered through the list.
  for (std::size_t i = 0; i < scene.size(); i += 7)
    scene.at(i).status.clear(i % 2 ? live : collidable);
  const std::function<Gathered(const std::vector<Entity*>&)> gatherings[]{
      [](const std::vector<Entity*>& list) {
        Candidates out;
        gather_candidates(out, list);
        return gathered(out, nullptr);
      },
      [](const std::vector<Entity*>& list) {
        Candidates out;
        gather_candidates_in_band(out, list);
        return gathered(out, nullptr);
      },
      [](const std::vector<Entity*>& list) {
        Candidates out;
        // Starts with a stale entry, which the call has to replace; if it appended, the sizes
        // would differ.
        std::vector<Vec> positions{{1, 2}};
        gather_candidates_in_band(out, positions, list);
        return gathered(out, &positions);
      }};
  const std::vector<Entity*>& list = scene.entities();
  for (int threads : {1, 8}) {
    omp_set_num_threads(threads);
    for (std::size_t g = 0; g < std::size(gatherings); ++g) {
      Gathered expected;
      // The 9000 entities make eleven parts of 800 and one of 200. Joined, they must equal the
      // result for the whole list, order included, on either thread count.
      for (std::size_t first = 0; first < list.size(); first += 800) {
        const std::size_t last = std::min(list.size(), first + 800);
        const Gathered part =
            gatherings[g](std::vector<Entity*>(list.begin() + static_cast<std::ptrdiff_t>(first),
                                               list.begin() + static_cast<std::ptrdiff_t>(last)));
        expected.insert(expected.end(), part.begin(), part.end());
      }
      const Gathered found = gatherings[g](list);
      EXPECT_EQ(found, expected) << g << ", " << threads << " threads";
      EXPECT_GT(found.size(), 5000u);
    }
  }
}

// How many the node and its descendants store; checks every stored count on the way.
std::size_t checked_count(const Collider_qtree::Node& node) {
  std::size_t stored = node.entities.size();
  if (node.split)
    for (int i = 0; i < 4; ++i) {
      // `stored_in_child` covers the whole subtree of a child, not just the entities held by the
      // child itself.
      const std::size_t below = checked_count(*node.children[i]);
      EXPECT_EQ(node.stored_in_child[i], below) << node.rect.x << ", " << node.rect.y << ": " << i;
      stored += below;
    }
  return stored;
}

TEST(Collider_test, the_quadtrees_stored_counts_follow_every_tick) {
  // One tree serves all ticks, so a count left over from an earlier crowd would show in a later
  // one.
  Collider_qtree tree(7, 1, 512, 384);
  // The counts are multiples of 4, so three quarters and one quarter add up exactly. The second
  // and third areas reach outside the tree's square of 0 to 512, and the entities there must be
  // stored too.
  const std::pair<int, Rect> ticks[]{{900, Rect(0, 0, 512, 384)},
                                     {300, Rect(-40, -40, 120, 90)},
                                     {900, Rect(200, 100, 400, 400)},
                                     {0, Rect(0, 0, 1, 1)}};
  for (const auto& [count, area] : ticks) {
    Collision_scene scene(static_cast<std::uint32_t>(count), count * 3 / 4, count / 4, area);
    tree.resolve(scene.entities(), 0);
    EXPECT_EQ(checked_count(tree.root()), static_cast<std::size_t>(count));
  }
}

} // namespace
