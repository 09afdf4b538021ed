// The hunter: a body that turns towards the player the shorter way and a gun on top that spins
// by itself (slower as the hunter loses hit points) and fires aimed, spread or predicted shots.
#pragma once

#include "engine/graphic/animation/hitbox.hpp"
#include "game/entity/enemy/proto-enemy.hpp"
#include "util/math/timer.hpp"

class Cosmic_hunter final : public Proto_enemy {
public:
  Anim_ctx gun;    // never advances in time: the gun shows its first frame, turned
  Str bullet_name; // entities.json name
  Timer shoot_timer;
  bool gun_turns_up = false; // the gun's heading grows (else it shrinks)
  real gun_deg = 0;
  real body_rot_speed = 0; // degrees per second
  real bullet_speed = 0;
  real shoot_deg = 0; // spread of the spread shots
  real speed = 0;
  real gun_rot_speed = 0; // degrees per second

  Cosmic_hunter() { type_hash = type_hash_of<Cosmic_hunter>(); }

  // The gun under the body.
  void draw(Image& dst, Vec offset) const override;
  // Without a player only the gun turns.
  void update(Delta_time dt) override;
  // Rebuilt on every call: the gun's hitbox (whose circle serves the circle test) with the
  // body's polygons added. The body's alone when the gun has none.
  const Hitbox* get_hitbox() const override;

  class Loader;

private:
  mutable Hitbox _merged;

  void fire(const Entity& player);
};

class Cosmic_hunter::Loader final : public Proto_enemy::Loader {
public:
  // "animation" is a required object; the gun is its "foreground_name".
  explicit Loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Anim* _gun_anim = nullptr;
  Str _bullet_name;
  real _shoot_timer = 0;
  real _speed = 0, _rot_speed = 0, _bullet_speed = 0, _shoot_deg = 0, _gun_rot_speed = 0;
};

// Turns a hunter's gun more slowly the more hit points it has lost.
struct Slowdown_while_damage {
  real base_speed;
  std::int64_t spawn_hp;
  void operator()(Entity& hunter, Delta_time dt) const;
};
