/*
 * Runs an enemy with two independent headings: the body's, steered through phys, and the gun's,
 * kept in gun_deg. The Loader reads the JSON once and stamps its values on every hunter it makes.
 * It also installs the callback that rescales the gun's speed from the remaining hit points. The
 * hitbox is merged afresh from gun and body on each fetch, in storage owned by the hunter.
 */
#include "game/entity/enemy/cosmic-hunter.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "game/entity/enemy/predict-intercept.hpp"
#include "game/entity/entity-json.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;

namespace {

real aim(Vec from, Vec to) { return vec_to_deg(to - from); }

} // namespace

// Scales from the base speed each time, so the slowdown does not build up. A base of 480 with 25
// of 100 hit points left gives 120. The cast requires that the callback is attached to a
// Cosmic_hunter only.
void Slowdown_while_damage::operator()(Entity& entity, Delta_time) const {
  auto& hunter = static_cast<Cosmic_hunter&>(entity);
  if (std::isnan(base_speed) || spawn_hp <= 0)
    return;
  hunter.gun_rot_speed = static_cast<real>(
      base_speed * (static_cast<double>(hunter.hp) / static_cast<double>(spawn_hp)));
}

void Cosmic_hunter::update(Delta_time dt) {
  // The gun is shown at the heading reached by the previous update; gun_deg then moves on for the
  // next one.
  gun.default_deg = ring_deg(gun_deg);
  const double turn = (gun_turns_up ? 1.0 : -1.0) * gun_rot_speed * dt;
  gun_deg = ring_deg(static_cast<real>(gun_deg + turn));
  const Entity* player = ryx::entity_mgr ? ryx::entity_mgr->player() : nullptr;
  if (!player)
    return;
  Collidable::update(dt);
  phys.rot_speed = body_rot_speed;
  // The angle is taken from the player to the hunter, so it points away from the player. With the
  // body at 0 and the player at 90, it is 270 and the turn is not reversed; with the player at
  // 270, it is 90 and the turn is reversed.
  phys.rot_reverse = ring_deg(aim(player->phys.pos, phys.pos) - phys.deg) <= 180;
  for (uint fired = 0; fired < shoot_timer.update(dt); ++fired)
    fire(*player);
}

void Cosmic_hunter::fire(const Entity& player) {
  Entity* bullet = ryx::entity_mgr->make_entity(this, bullet_name, phys.pos);
  if (!bullet)
    return;
  Phys& motion = bullet->phys;
  // Set before the angle is chosen, because predict_intercept is given this motion.
  motion.set_speed(bullet_speed);
  bullet->status.set(ignore_scatter);
  real angle = 0;
  switch (rndu(0, 3)) {
    case 1: angle = aim(motion.pos, player.phys.pos); break;
    case 2:
      // A shoot_deg of 15 adds a random offset between -15 and 15. Zero or a negative value gives
      // no random range: -10 turns every such shot by a fixed 10.
      angle = aim(motion.pos, player.phys.pos) +
              (shoot_deg > 0 ? rndr(-shoot_deg, shoot_deg) : -shoot_deg);
      break;
    default: angle = aim(motion.pos, predict_intercept(motion, player.phys));
  }
  motion.deg = ring_deg(angle);
}

void Cosmic_hunter::draw(Image& dst, Vec offset) const {
  gun.draw(dst, *this, offset);
  Collidable::draw(dst, offset);
}

// The result points into the hunter and is overwritten by the next call, so callers must copy it
// or avoid fetching again while they use it.
const Hitbox* Cosmic_hunter::get_hitbox() const {
  const Hitbox* body = Collidable::get_hitbox();
  real degree = gun.default_deg;
  // The Loader sets fixed_deg, which leaves the gun's angle at default_deg alone. Otherwise the
  // heading is added, and with a random flag also an offset fixed per entity: uid 3 adds 67.5
  // degrees.
  if (!status.get(fixed_deg)) {
    degree = ring_deg(degree + gun_deg);
    if (status.get(rnd_deg) || status.get(rnd_deg_evr_frame))
      degree = ring_deg(static_cast<real>(uid * 22.5 + degree));
  }
  const Hitbox* gun_box = gun.m_anim ? gun.m_anim->get_hitbox(degree) : nullptr;
  if (!gun_box)
    return body;
  // The copy brings the gun's circle along; adding the body's polygons does not widen it.
  _merged = *gun_box;
  if (body)
    _merged.polygons.insert(_merged.polygons.end(), body->polygons.begin(), body->polygons.end());
  return &_merged;
}

// Speeds are multiplied by 60 on reading, so the default gun speed of 8 becomes 480 degrees per
// second. Without a foreground name the gun has no animation, and get_hitbox falls back to the
// body.
Cosmic_hunter::Loader::Loader(cr<json> node)
    : Proto_enemy::Loader(node),
      _bullet_name(node.value("bullet_name", Str())),
      _shoot_timer(number_or<real>(node, "shoot_timer", 0)),
      _speed(60 * number_or<real>(node, "speed", 0)),
      _rot_speed(60 * number_or<real>(node, "rotate_speed", 0)),
      _bullet_speed(60 * number_or<real>(node, "bullet_speed", 0)),
      _shoot_deg(number_or<real>(node, "shoot_deg", 0)) {
  const json animation = node.value("animation", json());
  const Str gun_name = animation.value("foreground_name", Str());
  if (!gun_name.empty())
    _gun_anim = current_anim_mgr().find_anim(gun_name).get();
  _gun_rot_speed = 60 * number_or<real>(animation, "initial_rot_spd", 8);
}

Entity* Cosmic_hunter::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Cosmic_hunter& hunter = make<Cosmic_hunter>(master, pos);
  hunter.gun = Anim_ctx(_gun_anim);
  hunter.bullet_name = _bullet_name;
  hunter.shoot_timer = Timer::of_period(_shoot_timer);
  hunter.gun_deg = 0;
  hunter.body_rot_speed = _rot_speed;
  hunter.bullet_speed = _bullet_speed;
  hunter.shoot_deg = _shoot_deg;
  hunter.gun_rot_speed = _gun_rot_speed;
  hunter.speed = _speed;
  // A random first wait keeps hunters that spawn together from firing in step.
  hunter.shoot_timer.remaining = _shoot_timer > 0 ? rndr(0, _shoot_timer) : 0;
  hunter.gun_turns_up = enemy_random_state() & 1;
  hunter.phys.set_speed(_speed);
  hunter.phys.deg = ring_deg(vec_to_deg(ryx::entity_mgr->target_pos() - hunter.phys.pos));
  // Takes hp as it stands at spawn, the full value against which later losses are measured.
  hunter.update_cbs.emplace_back(Slowdown_while_damage{_gun_rot_speed, hunter.hp});
  hunter.status.set(fixed_deg);
  return &hunter;
}
