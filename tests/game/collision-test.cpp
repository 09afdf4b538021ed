/*
 * Checks the stages of a collision roughly in the order a pair passes through them. `can_collide`
 * decides by position, state and kind whether a pair counts, `intersect` compares the hitboxes,
 * and `pair_step` takes a pair through to a hit recorded on both entities, which each pays in its
 * own `update`. The last tests cover the hitbox outline and hits recorded by several threads at
 * once.
 */
#include "game/entity/collision.hpp"

#include <omp.h>

#include <map>
#include <random>

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/timing.hpp"
#include "entity-support.hpp"
#include "game/entity/player/player.hpp"
#include "game/util/debug-switches.hpp"
#include "support/checks.hpp"

namespace {

using enum Entity_flag;

struct Collision_test : testing::Test {
  // Half the side is 4, so the circle around it has a radius of about 5.66. Entities take the
  // animation by raw pointer, and the fixture keeps it alive during the test.
  Shared<Anim> square = square_hitbox_anim(4);
};

struct Enemy_like : Collidable {
  // A hash of its own makes this a different type from a plain `Collidable` for the rule that
  // compares types.
  Enemy_like() { type_hash = type_hash_of<Enemy_like>(); }
};

TEST_F(Collision_test, each_pair_rule_rejects_its_pair) {
  struct Case {
    Cstr rule;
    std::function<void(Collidable& a, Collidable& b)> arrange;
  };
  const Case cases[]{
      {"a at x = -32",
       [](Collidable& a, Collidable&) {
         // The limit itself is already outside, while -31.9 passes in the next test.
         a.phys.pos = {-32, 100};
       }},
      {"a at y = H + 32",
       [](Collidable& a, Collidable&) {
         // The canvas height of 384 plus the margin of 32, again the limit itself.
         a.phys.pos = {100, 416};
       }},
      {"b dead", [](Collidable&, Collidable& b) { b.status.clear(live); }},
      {"a dead", [](Collidable& a, Collidable&) { a.status.clear(live); }},
      {"already partners", [](Collidable& a, Collidable& b) { a.partners.insert(&b); }},
      {"a ignores its master b",
       [](Collidable& a, Collidable& b) {
         // The rule needs both the link and the flag; with the link alone the pair is accepted, as
         // the next test shows.
         a.master = &b;
         a.status.set(ignore_master);
       }},
      {"b ignores its master a",
       [](Collidable& a, Collidable& b) {
         b.master = &a;
         b.status.set(ignore_master);
       }},
      {"same type", [](Collidable&, Collidable& b) { b.status.set(ignore_self_type); }},
      {"a ignores bullets",
       [](Collidable& a, Collidable& b) {
         a.status.set(ignore_bullet);
         b.status.set(is_bullet);
       }},
      {"b ignores bullets",
       [](Collidable& a, Collidable& b) {
         b.status.set(ignore_bullet);
         a.status.set(is_bullet);
       }},
      {"a ignores enemies",
       [](Collidable& a, Collidable& b) {
         a.status.set(ignore_enemy);
         b.status.set(is_enemy);
       }},
      {"b ignores enemies",
       [](Collidable& a, Collidable& b) {
         b.status.set(ignore_enemy);
         a.status.set(is_enemy);
       }},
  };
  for (const Case& c : cases) {
    Collidable a, b;
    a.phys.pos = b.phys.pos = {100, 100};
    // The pair is accepted before the change, so the refusal that follows can only come from the
    // one rule arranged.
    EXPECT_TRUE(can_collide(a, b)) << c.rule;
    c.arrange(a, b);
    EXPECT_FALSE(can_collide(a, b)) << c.rule;
  }
  Collidable self;
  EXPECT_FALSE(can_collide(self, self));
}

TEST_F(Collision_test, only_the_first_members_position_and_partners_count) {
  Collidable inside, outside;
  // At (542.9, -31.9) this lies just within the margin. Only the first argument's position and
  // partner set are looked at, so the order of the arguments changes the answer.
  inside.phys.pos = {511 + 31.9f, -31.9f};
  outside.phys.pos = {5000, 100};
  EXPECT_TRUE(can_collide(inside, outside));
  EXPECT_FALSE(can_collide(outside, inside));
  outside.partners.insert(&inside);
  EXPECT_TRUE(can_collide(inside, outside));
  Collidable master, bullet;
  bullet.master = &master; // without ignore_master
  EXPECT_TRUE(can_collide(bullet, master));
  Collidable same_type;
  EXPECT_TRUE(can_collide(master, same_type));
  Enemy_like enemy;
  enemy.status.set(ignore_self_type);
  EXPECT_TRUE(can_collide(enemy, master));
}

TEST_F(Collision_test, ignore_player_looks_at_the_player_type) {
  Collidable bullet;
  Player player;
  Enemy_like marked;
  marked.status.set(is_player); // the bit is not the type
  bullet.status.set(ignore_player);
  EXPECT_FALSE(can_collide(bullet, player));
  EXPECT_FALSE(can_collide(player, bullet));
  EXPECT_TRUE(can_collide(bullet, marked));
}

struct Pair {
  Collidable a, b;
  // Takes the animations by raw pointer, so the caller's shared pointers have to outlive the pair.
  Pair(cr<Shared<Anim>> anim_a, Vec pos_a, cr<Shared<Anim>> anim_b, Vec pos_b) {
    a.anim = Anim_ctx(anim_a.get());
    b.anim = Anim_ctx(anim_b.get());
    a.phys.pos = pos_a;
    b.phys.pos = pos_b;
  }
};

TEST_F(Collision_test, circles_that_only_touch_miss) {
  Pair apart(square, {100, 100}, square, {100, 100});
  const real radius = apart.a.get_hitbox()->radius;
  // The centres are the sum of the radii apart, about 11.31 pixels, while the squares themselves
  // overlap only below 8.
  apart.b.phys.pos = {100 + 2 * radius, 100};
  EXPECT_FALSE(intersect(apart.a, apart.b));
  apart.b.phys.pos = {100 + 2 * radius - 0.01f, 100};
  EXPECT_FALSE(intersect(apart.a, apart.b)); // the circles meet, the squares do not
  apart.b.phys.pos = {107.9f, 100};
  EXPECT_TRUE(intersect(apart.a, apart.b));
  EXPECT_TRUE(intersect(apart.b, apart.a));
  EXPECT_FALSE(intersect(apart.a, apart.a));
}

TEST_F(Collision_test, identical_polygons_overlap_and_no_hitbox_never_does) {
  // Two entities in one place share every corner and edge and still count as overlapping, unlike
  // an entity tested against itself.
  Pair same(square, {50, 50}, square, {50, 50});
  EXPECT_TRUE(intersect(same.a, same.b));
  const Shared<Anim> bare = timed_anim({1});
  Pair without(square, {50, 50}, bare, {50, 50});
  EXPECT_FALSE(intersect(without.a, without.b));
  EXPECT_FALSE(intersect(without.b, without.a));
  Collidable nothing;
  EXPECT_EQ(nothing.get_hitbox(), nullptr);
}

TEST_F(Collision_test, offset_hitboxes_are_tested_where_they_lie) {
  const Shared<Anim> ahead = square_hitbox_anim(2, {20, 0});
  // The small square is centred on (120, 100) and covers x 118 to 122, the other 117 to 125. A
  // half turn moves it to (80, 100), out of reach until the other follows to x = 79.
  Pair pair(ahead, {100, 100}, square, {121, 100});
  EXPECT_TRUE(intersect(pair.a, pair.b));
  pair.a.phys.deg = 180; // the hitbox turns with the heading
  EXPECT_FALSE(intersect(pair.a, pair.b));
  pair.b.phys.pos = {79, 100};
  EXPECT_TRUE(intersect(pair.a, pair.b));
}

TEST_F(Collision_test, the_hitbox_follows_the_heading_unless_fixed) {
  const Shared<Anim> ahead = square_hitbox_anim(2, {20, 0});
  Collidable entity;
  entity.anim = Anim_ctx(ahead.get());
  entity.phys.deg = 90;
  // A quarter turn carries the offset (20, 0) to (0, 20); the tolerance allows for rounding in the
  // rotation.
  EXPECT_NEAR(entity.get_hitbox()->center.y, 20, 1e-4);
  entity.status.set(fixed_deg);
  entity.phys.deg = 91; // a new key
  EXPECT_NEAR(entity.get_hitbox()->center.x, 20, 1e-4);
  entity.status.clear(fixed_deg);
  entity.status.set(rnd_deg);
  entity.uid = 4; // 90 more
  entity.phys.deg = 0;
  EXPECT_NEAR(entity.get_hitbox()->center.y, 20, 1e-4);
  entity.anim.m_anim = nullptr;
  EXPECT_EQ(entity.get_hitbox(), nullptr);
}

TEST_F(Collision_test, a_hit_is_recorded_on_both_and_paid_on_their_updates) {
  Pair pair(square, {100, 100}, square, {103, 100});
  pair.a.hp = 10;
  pair.b.hp = 10;
  pair.a.dmg = 3;
  pair.b.dmg = 20;
  Strs hits;
  pair.a.hit_callbacks.push_back([&](Collidable& self, Collidable& partner) {
    hits.push_back(std::to_string(self.hp) + " hit by " + std::to_string(partner.dmg));
  });
  pair_step(pair.a, pair.b);
  EXPECT_TRUE(pair.a.status.get(collided));
  EXPECT_TRUE(pair.b.status.get(collided));
  EXPECT_THAT(pair.a.partners, ElementsAre(&pair.b));
  // The entities are already partners, so this step and the next, with the arguments swapped, add
  // nothing: the callback runs once and the damage is paid once.
  pair_step(pair.a, pair.b);
  pair_step(pair.b, pair.a);
  pair.a.update(0.1);
  pair.b.update(0.1);
  // The callback runs before the damage is taken off, so it sees 10 and not -10.
  EXPECT_THAT(hits, ElementsAre("10 hit by 20"));
  EXPECT_EQ(pair.a.hp, -10);
  EXPECT_FALSE(pair.a.status.get(live));
  EXPECT_TRUE(pair.a.status.get(killme));
  EXPECT_TRUE(pair.a.status.get(removeme));
  EXPECT_TRUE(pair.a.status.get(collided)); // the dead keep what hit them
  EXPECT_EQ(pair.a.partners.size(), 1u);
  // `a` is already dead when `b` is updated, yet its damage of 3 is paid. A dead entity must
  // therefore stay in existence until its partners have been updated.
  EXPECT_EQ(pair.b.hp, 7);
  EXPECT_TRUE(pair.b.status.get(live));
  EXPECT_FALSE(pair.b.status.get(collided));
  EXPECT_THAT(pair.b.partners, IsEmpty());
  EXPECT_FALSE(can_collide(pair.b, pair.a));
}

TEST_F(Collision_test, hit_points_of_0_kill_on_the_first_update_unless_invulnerable) {
  Collidable fresh, guarded;
  fresh.phys.speed = 10;
  // An entity starts with 0 hit points, so one that is given none dies here.
  fresh.update(1);
  EXPECT_FALSE(fresh.status.get(live));
  EXPECT_EQ(fresh.phys.pos, Vec(0, 0)); // no motion after death
  guarded.status.set(invulnerable);
  guarded.hp = 5;
  Collidable hitter;
  hitter.dmg = 100;
  for (int i = 0; i < 3; ++i) {
    collide(guarded, hitter);
    guarded.update(0.1);
  }
  EXPECT_EQ(guarded.hp, 5);
  guarded.hp = -3;
  guarded.update(0.1);
  EXPECT_TRUE(guarded.status.get(live));
}

TEST_F(Collision_test, the_outline_goes_into_the_overlay_while_hitboxes_are_shown) {
  Collidable entity;
  entity.anim = Anim_ctx(square.get());
  entity.phys.pos = {10, 10};
  Image canvas(32, 32, Pal8(0));
  entity.draw(canvas, {});
  graphic::draw_hitboxes = true;
  entity.draw(canvas, {}); // no overlay yet
  graphic::hitbox_overlay = std::make_shared<Image>(32, 32, Pal8(0));
  graphic::frame_count = 1;
  // The square covers 6 to 14 on both axes and is shifted by 2 in x, so two of its corners are (8,
  // 6) and (16, 14).
  entity.draw(canvas, {2, 0});
  Image& overlay = *graphic::hitbox_overlay;
  EXPECT_EQ(overlay(8, 6), Pal8(255));
  EXPECT_EQ(overlay(16, 14), Pal8(255));
  EXPECT_EQ(overlay(12, 10), Pal8(0));
  // Wiped so that the pixels checked next can only come from the second outline, drawn in 254
  // because the entity has collided.
  overlay.fill(Pal8(0));
  entity.status.set(collided);
  graphic::frame_count = 4; // every fourth frame marks the polygon's centre
  entity.draw(canvas, {2, 0});
  EXPECT_EQ(overlay(8, 6), Pal8(254));
  EXPECT_EQ(overlay(12, 10), Pal8(254));
  EXPECT_EQ(overlay(12, 7), Pal8(254));
  // The outline belongs in the overlay alone; the canvas keeps its colour in every pixel.
  EXPECT_EQ(std::count(canvas.begin(), canvas.end(), Pal8(0)), canvas.size);
}

// A crowd of overlapping squares; every pair step over all ordered pairs in one parallel loop.
std::map<int, std::set<int>> partners_with_threads(int threads) {
  const Shared<Anim> small = square_hitbox_anim(3), big = square_hitbox_anim(7, {2, 1});
  std::vector<Unique<Collidable>> crowd;
  // The fixed seed gives every call the same crowd, without which results for different thread
  // counts could not be compared.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(-40, 552), y(-40, 424);
  for (int i = 0; i < 600; ++i) {
    auto entity = std::make_unique<Collidable>();
    entity->anim = Anim_ctx((i % 5 ? small : big).get());
    // Squeezes the positions into x 190 to 338 and y 140 to 256, so that the 600 squares overlap
    // heavily.
    entity->phys.pos = {x(random) / 4 + 200, y(random) / 4 + 150};
    entity->phys.deg = static_cast<real>(i * 17 % 360);
    if (i % 7 == 0)
      entity->status.set(is_bullet);
    if (i % 11 == 0)
      entity->status.set(ignore_bullet);
    crowd.push_back(std::move(entity));
  }
  const int n = static_cast<int>(crowd.size());
  // Chunks are handed out on demand because the inner loop shrinks from 599 steps to 1. Different
  // `i` meet the same `j`, so several threads may record a hit on one entity at the same time.
  omp_set_num_threads(threads);
#pragma omp parallel for schedule(dynamic, 4)
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j)
      pair_step(*crowd[i], *crowd[j]);
  // Addresses differ from call to call, so partners are reported by index. An entity without
  // partners gets no entry.
  std::map<Collidable*, int> index;
  for (int i = 0; i < n; ++i)
    index[crowd[i].get()] = i;
  std::map<int, std::set<int>> found;
  for (int i = 0; i < n; ++i)
    for (Collidable* partner : crowd[i]->partners)
      found[i].insert(index.at(partner));
  return found;
}

TEST_F(Collision_test, parallel_pair_steps_record_the_same_partners_on_1_and_8_threads) {
  const auto one = partners_with_threads(1);
  // More than half of the 600 entities must have been hit, so the equality below cannot rest on
  // nearly empty maps.
  EXPECT_GT(one.size(), 300u);
  EXPECT_EQ(partners_with_threads(8), one);
}

} // namespace
