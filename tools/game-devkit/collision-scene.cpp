/*
 * Builds a repeatable crowd of collidable entities and reads back the hits recorded in them. The
 * constructor places bullets first and enemies after them, and a list index names the same entity
 * in each method. Partners are gathered by index for comparison or counted as pairs, and
 * clear_hits readies the scene for another pass.
 */
#include "game-devkit/collision-scene.hpp"

#include <random>

#include "engine/graphic/animation/hitbox.hpp"

using enum Entity_flag;

namespace {

Shared<Anim> anim_with(std::vector<Polygon> polygons) {
  Shared<Anim> anim = make_anim();
  Hitbox source;
  source.polygons = std::move(polygons);
  anim->set_hitbox(source);
  return anim;
}

} // namespace

Collision_scene::Collision_scene(std::uint32_t seed, int bullets, int enemies, cr<Rect> area)
    : _bullet_anim(anim_with({{{1, 0}, {{-2, -1}, {3, -1}, {3, 1}, {-2, 1}}}})),
      _enemy_anim(anim_with({{{3, -2}, {{-8, -6}, {7, -7}, {9, 5}, {-6, 8}}},
                             {{9, -2}, {{0, -3}, {6, 0}, {0, 3}}}})) {
  // The order of the draws is part of the scene: x, y, then heading for each entity. Another draw
  // in between would change what a seed gives.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(area.x, area.x + area.w), y(area.y, area.y + area.h);
  std::uniform_real_distribution<float> heading(0, 360);
  for (int i = 0; i < bullets + enemies; ++i) {
    auto entity = std::make_unique<Collidable>();
    const bool bullet = i < bullets;
    // The entity gets a raw pointer; the scene's shared members keep the animation alive.
    entity->anim = Anim_ctx((bullet ? _bullet_anim : _enemy_anim).get());
    entity->phys.pos = {x(random), y(random)};
    entity->phys.deg = heading(random);
    entity->hp = 1;
    entity->status.set(bullet ? is_bullet : is_enemy);
    if (bullet)
      entity->status.set(ignore_bullet);
    // The pointer stays valid after the move, which hands over ownership but leaves the entity in
    // place.
    _list.push_back(entity.get());
    _owned.push_back(std::move(entity));
  }
}

std::map<std::size_t, std::set<std::size_t>> Collision_scene::partners() const {
  std::map<const Collidable*, std::size_t> index;
  for (std::size_t i = 0; i < _owned.size(); ++i)
    index[_owned[i].get()] = i;
  std::map<std::size_t, std::set<std::size_t>> found;
  for (std::size_t i = 0; i < _owned.size(); ++i)
    for (const Collidable* partner : _owned[i]->partners)
      found[i].insert(index.at(partner));
  return found;
}

std::size_t Collision_scene::pair_count() const {
  std::size_t twice = 0;
  for (cr<Unique<Collidable>> entity : _owned)
    twice += entity->partners.size();
  // Halving relies on both sides listing each other: 3 pairs are counted as 6.
  return twice / 2;
}

void Collision_scene::clear_hits() {
  for (cr<Unique<Collidable>> entity : _owned) {
    entity->partners.clear();
    entity->status.clear(collided);
  }
}
