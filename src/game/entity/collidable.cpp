/*
 * Runs the hit side of an entity's tick and draws its hitbox. The collision passes fill the
 * partner set; update then runs the hit callbacks, takes the partners' damage, and either marks
 * the entity killed or goes on to the base update and empties the set for the next pass. The
 * hitbox lookup behind the drawing keeps its last result.
 */
#include "game/entity/collidable.hpp"

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/timing.hpp"
#include "game/util/debug-switches.hpp"

using enum Entity_flag;

namespace {

Vec vec_ceil(Vec v) { return {std::ceil(v.x), std::ceil(v.y)}; }

} // namespace

Collidable::Collidable() {
  type_hash = type_hash_of<Collidable>();
  status.set(collidable);
  omp_init_lock(&_lock);
}

Collidable::~Collidable() { omp_destroy_lock(&_lock); }

// Writes the cache without taking the lock, so two threads must not ask the same entity at once. A
// null result is cached too.
const Hitbox* Collidable::get_hitbox() const {
  if (phys.deg == _hitbox_deg && anim.m_anim == _hitbox_anim)
    return _hitbox;
  const Hitbox* found =
      anim.m_anim ? anim.m_anim->get_hitbox(shape_deg(anim.default_deg)) : nullptr;
  _hitbox_deg = phys.deg;
  _hitbox_anim = anim.m_anim;
  _hitbox = found;
  return found;
}

void Collidable::sub_hp(std::int64_t damage) {
  if (!status.get(invulnerable))
    hp -= damage;
}

void Collidable::update(Delta_time dt) {
  if (!hit_callbacks.empty())
    for (Collidable* partner : partners)
      for (std::size_t i = 0; i < hit_callbacks.size(); ++i)
        hit_callbacks[i](*this, *partner);
  // All callbacks have run by now, so they saw the old hit points. With hp 10, partners of dmg 4
  // and 7 leave −1 and the entity is killed.
  for (Collidable* partner : partners)
    sub_hp(partner->dmg);
  if (hp <= 0 && !status.get(invulnerable)) {
    mark_killed();
    return;
  }
  Entity::update(dt);
  status.clear(collided);
  partners.clear();
}

void Collidable::draw(Image& dst, Vec offset) const {
  Entity::draw(dst, offset);
  if (graphic::draw_hitboxes && graphic::hitbox_overlay)
    draw_hitbox(*graphic::hitbox_overlay, offset);
}

void Collidable::draw_hitbox(Image& overlay, Vec offset) const {
  const Hitbox* hitbox = get_hitbox();
  if (!hitbox)
    return;
  const Pal8 color = status.get(collided) ? 254 : 255;
  const Vec base = vec_floor(offset + phys.pos);
  for (cr<Polygon> polygon : hitbox->polygons) {
    const std::size_t n = polygon.points.size();
    // The modulo joins the last point back to the first, closing the outline.
    for (std::size_t i = 0; i < n; ++i)
      draw_line(overlay, vec_ceil(base + polygon.offset + polygon.points[i]),
                vec_ceil(base + polygon.offset + polygon.points[(i + 1) % n]), color);
    if (graphic::frame_count % 4 == 0) {
      const Vec centre = vec_floor(offset + phys.pos + polygon.offset);
      draw_line(overlay, base, centre, color);
      draw_cross(overlay, centre, color);
    }
  }
}
