/*
 * Runs an enemy that passes through three stages: fading in, waiting with its eyes closed, and
 * shooting with them open. Stars and the pull on other entities are active in every stage, the
 * pull with reduced power until the eyes open. The flags faded_in and eyes_open mark the stage and
 * are never set back during updates. The Loader parses the settings once and gives each cosmic its
 * own copy, timers and heat distortion.
 */
#include "game/entity/enemy/cosmic.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/contour.hpp"
#include "engine/graphic/canvas.hpp"
#include "game/entity/enemy/predict-intercept.hpp"
#include "game/entity/entity-json.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;

namespace {

// The share of the timer's period still to run; 0 for a timer without a period.
double left_of(cr<Timer> timer) { return timer.period > 0 ? timer.remaining / timer.period : 0; }

// The pointer is borrowed, so the animation manager must keep the animation alive.
Anim* anim_named(cr<Str> name) { return current_anim_mgr().find_anim(name).get(); }

// Read in this order, so that of several broken keys the first listed is reported.
Cosmic::Settings read_settings(cr<json> node) {
  // A missing list becomes a null value, on which get throws. A list with a single name throws at
  // names.at(1).
  const Strs names = node.value("animations", json()).get<Strs>();
  return {.anim_a = anim_named(names.at(0)),
          .anim_b = anim_named(names.at(1)),
          .eyes_open_timeout = required_number<real>(node, "eyes_open_timeout"),
          .fade_in_time = required_number<real>(node, "fade_in_time"),
          .shoot_period = required_number<real>(node, "shoot_timer"),
          .particle_period = required_number<real>(node, "particle_timer"),
          .magnet_range = required_number<real>(node, "magnet_range"),
          .magnet_power = 60 * required_number<real>(node, "magnet_power"),
          .bullet_spawn_range = required_number<real>(node, "bullet_spawn_range"),
          .bullet_speed = 60 * required_number<real>(node, "bullet_speed"),
          .bullet_accel = 60 * required_number<real>(node, "bullet_accel"),
          .bullet_predict_speed = 60 * required_number<real>(node, "bullet_predict_speed"),
          .bullet_name = required_text(node, "bullet"),
          .heat_settings = Heat_distort::read(node.value("heat_distort", json())),
          .bullet_count = required_number<std::int32_t>(node, "bullet_count"),
          .contour = make_contour_anim(names.at(0), names.at(0) + ".light_mask").get()};
}

} // namespace

void Cosmic::update(Delta_time dt) {
  status.set(no_restart_anim, faded_in && !eyes_open);
  Collidable::update(dt);
  for (uint period = 0; period < particle_timer.update(dt); ++period)
    spawn_stars();
  pull();
  // The short circuit keeps the eyes' timer from running before the fade-in is complete. On the
  // update that ends the fade, both steps run; likewise shooting can begin on the very update that
  // opens the eyes.
  if (!fade_in_step(dt) || !open_eyes_step(dt))
    return;
  for (uint period = 0; period < shoot_timer.update(dt); ++period)
    if (settings.bullet_count > 0)
      fire();
}

// 180 stars in a staggered grid over the whole canvas, row by row.
void Cosmic::spawn_stars() {
  // Whole-number division: a width of 640 gives columns of 53. Rows -1 to 10 and columns -1 to 13
  // go past the canvas on each side, so the rounding and the half-column shift of the even rows
  // leave no bare edge.
  const int column_w = graphic::width / 12, row_h = graphic::height / 9;
  for (int row = -1; row <= 10; ++row) {
    const real shift = row % 2 == 0 ? 0.5f : 0;
    for (int k = -1; k <= 13; ++k)
      ryx::entity_mgr->make_entity(this, star_name,
                                   {(static_cast<real>(k) + shift) * static_cast<real>(column_w),
                                    static_cast<real>(row * row_h)});
  }
}

// Adds one pull for this update, so it has to be called on each. Until the eyes are open, the
// power drops by the average share left on the two timers: with half the fade and the whole eye
// timer to run, 1 - (0.5 + 1) / 2 leaves a quarter of magnet_power.
void Cosmic::pull() {
  double power = settings.magnet_power;
  if (!(faded_in && eyes_open))
    power *= 1 - (left_of(fade_in) + left_of(eyes_open_timer)) / 2;
  ryx::entity_mgr->add_scatter({.centre = phys.pos,
                                .range = settings.magnet_range,
                                .power = static_cast<real>(power),
                                .kind = Scatter::pull,
                                .no_shake = true});
}

// Returns true once the fade is over, on the finishing update and on all later ones, which lets
// update chain the stages.
bool Cosmic::fade_in_step(Delta_time dt) {
  if (faded_in)
    return true;
  if (fade_in.update(dt) == 0) {
    // The animation stands still during the fade. The contour is switched off at random, less
    // often as the remaining share shrinks, so it flickers in.
    anim.speed_scale = 0;
    status.set(disable_contour, left_of(fade_in) > rndr_fast());
    anim.blend_f = blend_none;
    return false;
  }
  anim.blend_f = blend_diff;
  status.clear(disable_contour);
  faded_in = true;
  anim.speed_scale = 1;
  return true;
}

bool Cosmic::open_eyes_step(Delta_time dt) {
  if (eyes_open)
    return true;
  if (eyes_open_timer.update(dt) == 0)
    return false;
  eyes_open = true;
  // Replaces the whole animation state, including the contour and blend modes, so those must be
  // set after this line.
  anim = Anim_ctx(settings.anim_b);
  anim.set_contour(settings.contour);
  status.clear(disable_heat_distort);
  anim.blend_f = blend_avr_max;
  anim.contour_bf = blend_past;
  return true;
}

// Places each bullet on a circle around the cosmic at a random angle. A bullet that cannot be made
// is skipped, and the others still follow.
void Cosmic::fire() {
  const Entity* player = ryx::entity_mgr->player();
  for (int i = 0; i < settings.bullet_count; ++i) {
    const auto angle = static_cast<real>(deg_to_rad(rndr(0, 360)));
    const Vec at = phys.pos + Vec(std::cos(angle), std::sin(angle)) * settings.bullet_spawn_range;
    Entity* bullet = ryx::entity_mgr->make_entity(this, settings.bullet_name, at);
    if (!bullet)
      continue;
    Phys& motion = bullet->phys;
    // A temporary speed, used only for the prediction. The bullet accelerates after launch, so its
    // starting speed is a separate setting and replaces this one after the target is chosen.
    motion.set_speed(settings.bullet_predict_speed);
    Vec target;
    // With a player, a random bit chooses between leading the shot and aiming at the present
    // position. Without one, each bullet heads for its own random point on the canvas.
    if ((enemy_random_state() & 1) && player)
      target = predict_intercept(motion, player->phys);
    else if (player)
      target = player->phys.pos;
    else
      target = {rndr(0, static_cast<real>(graphic::width)),
                rndr(0, static_cast<real>(graphic::height))};
    motion.deg = ring_deg(vec_to_deg(target - motion.pos));
    motion.accel = settings.bullet_accel;
    motion.set_speed(settings.bullet_speed);
    bullet->status.set(ignore_scatter);
  }
}

Cosmic::Loader::Loader(cr<json> node) : Proto_enemy::Loader(node), _settings(read_settings(node)) {}

Entity* Cosmic::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Cosmic& cosmic = make<Cosmic>(master, pos);
  cosmic.settings = _settings;
  cosmic.eyes_open_timer = Timer::of_period(_settings.eyes_open_timeout);
  cosmic.fade_in = Timer::of_period(_settings.fade_in_time);
  cosmic.shoot_timer = Timer::of_period(_settings.shoot_period);
  cosmic.particle_timer = Timer::of_period(_settings.particle_period);
  cosmic.faded_in = cosmic.eyes_open = false;
  cosmic.status.clear(layer_up);
  cosmic.status.set(no_restart_anim);
  cosmic.anim = Anim_ctx(_settings.anim_a);
  cosmic.anim.set_contour(_settings.contour);
  cosmic.anim.blend_f = blend_avr_max;
  cosmic.anim.contour_bf = blend_past;
  // Created for each cosmic, so no two share one distortion object. It stays disabled until
  // open_eyes_step clears the flag.
  cosmic.heat_distort = std::make_shared<Heat_distort>(_settings.heat_settings);
  cosmic.status.set(disable_heat_distort);
  const real shoot = _settings.shoot_period, stars = _settings.particle_period;
  // Random first waits keep cosmics made together from acting in step; a period of zero or less
  // starts at 0 instead of drawing from an empty range.
  cosmic.shoot_timer.remaining = shoot > 0 ? rndr(0, shoot) : 0;
  cosmic.particle_timer.remaining = stars > 0 ? rndr(0, stars) : 0;
  return &cosmic;
}
