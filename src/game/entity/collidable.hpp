// The entity that can be hit: hit points, damage, the entities it touched this tick (guarded by
// its own lock during collision passes) and its hitbox for the current heading.
#pragma once

#include <omp.h>

#include <unordered_set>

#include "game/entity/entity.hpp"

class Collidable : public Entity {
public:
  using Hit_cb = std::function<void(Collidable& self, Collidable& partner)>;

  std::unordered_set<Collidable*> partners; // touched since the last update
  std::int64_t hp = 0;
  std::int64_t dmg = 0;              // taken from each entity it touches
  std::vector<Hit_cb> hit_callbacks; // once per partner, before hit points are lost

  Collidable();
  ~Collidable() override;

  // The entity, then its hitbox outline into graphic::hitbox_overlay while that is shown.
  void draw(Image& dst, Vec offset) const override;
  // Hits and hit points first; a dead entity (hp <= 0, not invulnerable) skips the rest.
  void update(Delta_time dt) override;
  // The animation's hitbox for the drawn heading; cached per heading and animation.
  const Hitbox* get_hitbox() const override;
  // Does nothing while invulnerable.
  virtual void sub_hp(std::int64_t damage);

  // The lock of `partners` during collision passes.
  void lock() { omp_set_lock(&_lock); }
  void unlock() { omp_unset_lock(&_lock); }

private:
  omp_lock_t _lock;
  mutable real _hitbox_deg = -999;
  mutable const Anim* _hitbox_anim = nullptr;
  mutable const Hitbox* _hitbox = nullptr;

  void draw_hitbox(Image& overlay, Vec offset) const;
};
