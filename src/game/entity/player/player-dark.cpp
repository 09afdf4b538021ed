/*
 * Drives the player's ship from the held keys: each update refills energy, runs the base update,
 * then turns keys into velocity and salvos. Energy ties the parts together, as shots spend it and
 * its ratio governs the low-energy contour and the length of the cockpit sparks. The loader
 * converts settings given per 1/60 s to seconds and attaches a callback that holds the sprite on
 * the canvas.
 */
#include "game/entity/player/player-dark.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/input/key-states.hpp"
#include "game/entity/entity-json.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;
using ryx::keycode;

namespace {

bool held(keycode key) { return ryx::key_states[static_cast<std::size_t>(key)].current; }

// The push of the arrow keys; up and down together leave only left and right.
Vec key_direction() {
  const bool up = held(keycode::up), down = held(keycode::down);
  const bool left = held(keycode::left), right = held(keycode::right);
  const real x = left == right ? 0 : left ? -1 : 1;
  const real y = up == down ? 0 : up ? -1 : 1;
  // Diagonals are scaled to length 1, about 0.71 on each axis, so they push no harder than a
  // single key.
  return x != 0 && y != 0 ? Vec(x, y) / std::sqrt(2.f) : Vec(x, y);
}

// Where the sparks of the cockpit may light up, around the drawn sprite's origin.
constexpr Vec spark_points[]{{0, 0},  {-3, 2}, {3, 2},    {-6, 5}, {6, 5},
                             {-9, 8}, {9, 8},  {-12, 11}, {12, 11}};

// The rectangle in which the sprite of direction 0 of the first frame stays on the canvas.
Bound_off_screen bound_of(const Anim* anim) {
  // Both stay zero when there is no usable sprite, and the bound is then the whole canvas.
  Vec size, offset;
  if (anim && !anim->frames.empty() && anim->frames[0])
    if (const Sprite_ctx* direction = anim->frames[0]->get_from_xfrag(0)) {
      offset = direction->offset;
      if (const auto sprite = direction->sprite(); sprite && !sprite->empty())
        size = Vec(sprite->image.w, sprite->image.h);
    }
  const Vec canvas(graphic::width, graphic::height);
  // The sprite covers pos + offset to pos + offset + size. On a canvas 800 wide, a 32-pixel sprite
  // with offset -16 may have x from 16 up to, but not including, 784.
  return {-offset, canvas - size - offset};
}

} // namespace

// Puts a stray entity back inside the bound and cuts its speed to a quarter, keeping the heading.
// The cut happens once per call even when both axes were corrected.
void Bound_off_screen::operator()(Entity& entity, Delta_time) const {
  Vec& pos = entity.phys.pos;
  bool corrected = false;
  const auto keep = [&](real& v, real lo, real hi) {
    if (v < lo || v >= hi)
      corrected = true;
    v = std::max(v, lo);
    // The upper limit is exclusive, so a position at or past 784 becomes 783.
    if (v >= hi)
      v = hi - 1;
  };
  keep(pos.x, low.x, high.x);
  keep(pos.y, low.y, high.y);
  if (corrected)
    entity.phys.set_speed(entity.phys.speed * 0.25f);
}

void Player_dark::update(Delta_time dt) {
  // The refill is a fixed amount per update, not scaled by dt, and comes before shooting, so it
  // can pay for a shot in the same update.
  energy = std::min(energy + energy_regen, energy_max);
  dmg = hp;
  Player::update(dt);
  // Keys are read after the base update, so the velocity they set is first used by the next one.
  move_by_keys();
  shoot(dt);
}

void Player_dark::move_by_keys() {
  const bool focus = held(keycode::focus);
  const real cap = focus ? focus_speed : max_speed;
  phys.slowdown = std::max(focus ? focus_friction : friction, 0.f);
  if (const Vec push = key_direction(); push != Vec{}) {
    // The push is as large as the cap, so one update is enough to reach full speed from rest.
    // Moving right at 300 with only up held and a cap of 300 gives (300, -300), which the next
    // line cuts to 300 at 315 degrees.
    phys.set_vel(phys.get_vel() + push * cap);
    phys.speed = std::min(phys.speed, cap);
  }
  if (focus)
    return;
  const bool up = held(keycode::up), down = held(keycode::down);
  if (up == down)
    return;
  const real boost = up ? boost_up : boost_down;
  const Vec vel = phys.get_vel();
  // Only the vertical part is scaled, and the limit grows with it. The speed was cut to the plain
  // cap just above, so the boost does not build up over updates: at a cap of 300 and a boost of
  // 1.5, flying straight up stays at 450.
  phys.set_vel({vel.x, vel.y * boost});
  phys.speed = std::min(phys.speed, cap * boost);
}

void Player_dark::shoot(Delta_time dt) {
  // The timer is given time only while the key is held.
  if (!held(keycode::shoot))
    return;
  const bool focus = held(keycode::focus);
  for (uint fired = 0; fired < shoot_timer.update(dt * shoot_rate); ++fired)
    fire_salvo(focus);
}

void Player_dark::fire_salvo(bool focus) {
  for (int shot = 0; shot < shots_per_salvo; ++shot) {
    if (energy < shoot_price)
      continue;
    // Paid before the bullet is made, and not returned when make_entity gives null.
    spend_energy(shoot_price);
    const real jitter = rndr(0, 1);
    Entity* bullet =
        ryx::entity_mgr->make_entity(this, bullet_name, phys.pos + Vec(14 * jitter - 7, 0));
    if (!bullet)
      continue;
    Phys& motion = bullet->phys;
    // Straight up the screen, replacing whatever heading the bullet's loader gave it.
    motion.deg = 270;
    motion.set_speed(bullet_speed);
    // The ship's motion carries over: flying right at 300 with a bullet speed of 400 gives (300,
    // -400), a speed of 500 before the factor.
    motion.set_vel((phys.get_vel() + motion.get_vel()) * bullet_speed_factor);
    const real half = (focus ? focused_spread : spread) / 2;
    // A spread of 10 turns the bullet by -5 to 5 degrees; a spread of 0 skips the random draw and
    // turns it by nothing.
    const real turn = half > 0 ? rndr(-half, half) : -half;
    motion.deg = ring_deg(motion.deg + turn);
  }
}

void Player_dark::draw(Image& dst, Vec offset) const {
  if (status.get(disable_render))
    return;
  Player::draw(dst, offset);
  draw_contour_warning();
  draw_sparks(dst);
}

// Decides the contour of the next frame.
void Player_dark::draw_contour_warning() const {
  // draw is const, but the contour settings live in the entity, so the cast is needed to change
  // them.
  auto& self = const_cast<Player_dark&>(*this);
  if (static_cast<real>(energy) <= blink_level) {
    self.anim.contour_bf = blend_readable;
    // The lower the energy, the more often the contour is hidden: at a ratio of 0.2, in about four
    // frames of five.
    self.status.set(disable_contour, rndr_fast() >= energy_ratio());
  } else {
    self.anim.contour_bf = blend_past;
    self.status.set(disable_contour, rndb_fast() & 1);
  }
}

void Player_dark::draw_sparks(Image& dst) const {
  // Stays zero when the animation, the frame or the direction is not there; the sparks then sit
  // around the drawn position itself.
  Vec sprite_offset;
  if (anim.m_anim && anim.frame < anim.m_anim->frames.size())
    if (const Sprite_ctx* direction =
            anim.m_anim->frames[anim.frame]->get_from_xfrag(shape_deg(anim.default_deg)))
      sprite_offset = direction->offset;
  const real reach = std::max(spark_length * energy_ratio(), 0.f);
  // Chance is drawn for each point separately, so a frame may show several sparks or none.
  for (Vec point : spark_points) {
    if (rndb_fast() > 16)
      continue;
    // A throwaway light, drawn once at full time and never updated; the flicker comes from
    // choosing points and radii anew each frame.
    Light spark{.time = 1,
                .duration = 1,
                .blend = blend_max,
                .radius = static_cast<std::uint64_t>(std::trunc(rndr_fast() * reach)),
                .flags = Light::shrink | Light::random_radius | Light::cross_rays |
                         Light::diagonal_rays | Light::no_sphere};
    spark.draw(dst, point + anim.drawn_pos() - sprite_offset);
  }
}

// The "animation" and "shoot" objects are required, and at throws the JSON library's error without
// them. The numbers read here fall back to 0.
Player_dark::Loader::Loader(cr<json> node) {
  _collision.read(node);
  cr<json> animation = node.at("animation");
  _anim.load(animation);
  _blink_percent = number_or<real>(animation, "percent_level_for_blink", 0);
  _spark_length = number_or<real>(animation, "window_star_len", 0);
  _force = number_or<real>(node, "force", 0);
  _focus_force = number_or<real>(node, "focus_force", 0);
  _max_speed = number_or<real>(node, "max_speed", 0);
  _focus_speed = number_or<real>(node, "focus_speed", 0);
  _boost_up = number_or<real>(node, "boost_up", 0);
  _boost_down = number_or<real>(node, "boost_down", 0);
  _fuel = number_or<std::int32_t>(node, "fuel", 0);
  _energy_max = number_or<std::int32_t>(node, "energy_max", 0);
  cr<json> shoot = node.at("shoot");
  _shoot_timer = number_or<real>(shoot, "shoot_timer", 0);
  _spread = number_or<real>(shoot, "deg_spread_shoot", 0);
  _focused_spread = number_or<real>(shoot, "deg_focused_shoot", 0);
  _shoot_speed = number_or<real>(shoot, "shoot_speed", 0);
  _shoot_price = number_or<std::int32_t>(shoot, "shoot_price", 0);
  _energy_regen = number_or<std::int32_t>(shoot, "energy_regen", 0);
  _shots = number_or<std::int32_t>(shoot, "default_shoot_count", 0);
}

Entity* Player_dark::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Player_dark& player = *ryx::entity_mgr->new_entity<Player_dark>();
  player.init_from_master(master, pos);
  _collision.accept(player);
  _anim.accept(player);
  // Must follow the animation settings, since the bound is worked out here once from the first
  // frame and does not follow later animation changes.
  player.update_cbs.emplace_back(bound_of(player.anim.m_anim));
  // Taken once the collision and animation settings are in, so the starting hp counts as full.
  player.hp_max = player.hp;
  player.energy_max = _energy_max;
  player.fuel = player.fuel_max = _fuel;
  player.friction = 60 * _force;
  player.focus_friction = 60 * _focus_force;
  player.shoot_timer = Timer::of_period(_shoot_timer, max_salvos_per_update);
  player.max_speed = 60 * _max_speed;
  player.focus_speed = 60 * _focus_speed;
  player.shoot_price = _shoot_price;
  player.energy_regen = _energy_regen;
  player.shots_per_salvo = static_cast<int>(_shots);
  player.spread = _spread;
  player.focused_spread = _focused_spread;
  player.bullet_speed = 60 * _shoot_speed;
  player.boost_up = _boost_up;
  player.boost_down = _boost_down;
  // A level of 25 percent with an _energy_max of 200 starts the warning at 50.
  player.blink_level = _blink_percent / 100 * static_cast<real>(_energy_max);
  player.spark_length = _spark_length;
  // Holds only until the first move_by_keys, which sets the friction anew on every update.
  player.phys.slowdown = std::max(60 * _force, 0.f);
  return &player;
}
