/*
 * Holds what every entity does in a tick and on screen, and its way out of the game. An update
 * stores the old position, advances animation, haze and light, moves the entity, runs the
 * callbacks and finally refreshes out_of_screen. Death is split in two: mark_killed only sets
 * flags, and the manager later calls process_kill and process_remove, which run the callbacks.
 */
#include "game/entity/entity.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/far-points.hpp"
#include "engine/timing.hpp"
#include "game/entity/collidable.hpp"
#include "game/util/debug-switches.hpp"
#include "util/math/angle.hpp"
#include "util/number-text.hpp"
#include "util/unicode.hpp"

using enum Entity_flag;

namespace {

// Much narrower than the manager's removal distance; leaving it removes only entities with
// remove_out_of_screen.
constexpr real screen_band = 50;

// Whether the setting lets the heat haze be drawn now.
bool heat_distort_allowed() {
  switch (graphic::heat_distort_mode) {
    case Effect_mode::off: return false;
    case Effect_mode::on: return true;
    case Effect_mode::automatic: break;
  }
  return !graphic::render_lag;
}

// Texts are skipped at coordinates that no canvas reaches.
void draw_text(Image& dst, Vec pos, cr<utf32> text) {
  if (!graphic::is_far(pos))
    graphic::font->draw(dst, Veci(pos), text, blend_past);
}

} // namespace

// A derived constructor runs after this one and can replace type_hash with that of its own class.
Entity::Entity() : uid(++ryx::entity_uid_counter), type_hash(type_hash_of<Entity>()) {
  status.set(live);
}

void Entity::update(Delta_time dt) {
  // Must precede the motion, so that get_prev_pos gives the position before this update.
  _prev_pos = phys.pos;
  _prev_pos_valid = true;
  anim.step(status, dt);
  // With a dt of 0 haze and light stand still, though the callbacks below still run.
  if (dt > 0) {
    if (heat_distort)
      heat_distort->update(dt);
    if (light) {
      light->time = static_cast<real>(light->time - dt);
      // An infinite light starts over at its full duration; another one's time keeps falling below
      // 0.
      if ((light->flags & Light::infinite) && light->time <= 0)
        light->time = light->duration;
    }
  }
  if (!status.get(disable_motion))
    phys.update(dt);
  for (std::size_t i = 0; i < update_cbs.size(); ++i)
    update_cbs[i](*this, dt);
  // Comes last, so the flag fits the position after both motion and callbacks; the manager's next
  // pass reads it.
  status.set(out_of_screen, beyond_screen_band());
}

real Entity::shape_deg(real default_deg) const {
  if (status.get(fixed_deg))
    return default_deg;
  const real degree = ring_deg(default_deg + phys.deg);
  if (!status.get(rnd_deg) && !status.get(rnd_deg_evr_frame))
    return degree;
  // The turn comes from the uid, so it stays the same from frame to frame: uid 3 with a degree of
  // 10 gives 77.5. Neighbouring uids differ by 22.5 degrees, which makes 16 directions.
  return ring_deg(static_cast<real>(uid * 22.5 + degree));
}

bool Entity::beyond_screen_band() const {
  const Vec pos = phys.pos;
  return pos.x <= -screen_band || pos.x >= graphic::width + screen_band || pos.y <= -screen_band ||
         pos.y >= graphic::height + screen_band;
}

void Entity::draw(Image& dst, Vec offset) const {
  if (!status.get(disable_render)) {
    auto& self = const_cast<Entity&>(*this); // callbacks may change the entity
    for (std::size_t i = 0; i < draw_before_cbs.size(); ++i)
      draw_before_cbs[i](self, dst, offset);
    anim.draw(dst, *this, offset);
    if (graphic::light_quality != Light_quality::disabled && light && !status.get(disable_light))
      light->draw(dst, phys.pos + offset);
    if (heat_distort && !status.get(disable_heat_distort) && heat_distort_allowed())
      heat_distort->draw(dst, phys.pos + offset);
    for (std::size_t i = 0; i < draw_after_cbs.size(); ++i)
      draw_after_cbs[i](self, dst, offset);
  }
  draw_debug_texts(dst, offset);
}

void Entity::draw_debug_texts(Image& dst, Vec offset) const {
  if (!graphic::font)
    return;
  if (graphic::draw_entity_coords) {
    utf32 text = U"(";
    text += float_to_utf32(phys.pos.x, 1) + U", " + float_to_utf32(phys.pos.y, 1) + U")";
    draw_text(dst, phys.pos + offset + Vec(5, 5), text);
    const real w = static_cast<real>(dst.w), h = static_cast<real>(dst.h);
    draw_line_diff(dst, {0, h / 2}, {w, h / 2});
    draw_line_diff(dst, {w / 2, 0}, {w / 2, h});
  }
  // The flag vouches for the class: the cast below is valid only if collidable is set on nothing
  // but Collidable objects.
  if (graphic::draw_entity_hp && status.get(collidable)) {
    const auto& self = static_cast<const Collidable&>(*this);
    draw_text(dst, phys.pos + Vec(15, 10), U"HP: " + to_utf32(std::to_string(self.hp)));
  }
}

void Entity::process_kill() {
  // Cleared before the callbacks, so one mark leads to one run of them.
  status.clear(killme);
  for (std::size_t i = 0; i < kill_cbs.size(); ++i)
    kill_cbs[i](*this);
}

void Entity::process_remove() {
  // From here on kill_and_remove skips the entity, and new_entity may rebuild its memory once live
  // is clear too.
  status.set(removed);
  for (std::size_t i = 0; i < remove_cbs.size(); ++i)
    remove_cbs[i](*this);
}

void Entity::mark_killed() {
  // Takes the entity out of updates, drawing and uid searches at once, before any callback has
  // run.
  status.clear(live);
  status.set(killme);
  status.set(removeme);
}

void Entity::init_from_master(Entity* new_master, Vec pos) {
  master = new_master;
  phys.pos = pos;
  // Without a master the angle and speed keep the values they had.
  if (master) {
    phys.deg = ring_deg(master->phys.deg);
    phys.set_speed(master->phys.speed);
  }
  status.set(live);
}

Vec Entity::get_prev_pos() const {
  // Before the first update the current position stands in, so a caller measuring the movement
  // gets zero. It is stored, and later calls return it until an update replaces it.
  if (!_prev_pos_valid) {
    _prev_pos = phys.pos;
    _prev_pos_valid = true;
  }
  return _prev_pos;
}
