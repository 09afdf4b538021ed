/*
 * Simulates one ball: drag and gravity change the speed, the speed moves the ball, and a crossed
 * edge mirrors the position back and damps the speed. update() and draw() share the rest timer.
 * The first refills it while the ball moves and throws anew when it runs out; the second takes the
 * part that remains as the chance of showing the ball.
 */
#include "game/scene/bouncing-ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/motion-blur.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

const Str sprite_name = "graphic/images/misc/red glass ball.png";

constexpr real bounce = -0.4f; // what is kept of the speed across a wall
constexpr real graze = 0.99f;  // what is kept of the speed along it
constexpr real loud_floor_speed = 60;
constexpr real rest_speed = 300;
constexpr real rest_height = 2;

Vec throw_velocity(real degrees) {
  const auto angle = static_cast<real>(deg_to_rad(degrees));
  return Vec(std::cos(angle), std::sin(angle)) * Bouncing_ball::throw_speed;
}

} // namespace

Bouncing_ball::Bouncing_ball() : sprite(ryx::store_sprite.find(sprite_name)) {
  if (!sprite)
    return;
  max_x = graphic::width - sprite->image.w;
  max_y = graphic::height - sprite->image.h;
  pos.y = rndr_fast() * static_cast<real>(max_y);
  pos.x = rndr_fast() * static_cast<real>(max_x);
  old_pos = pos;
  vel = throw_velocity(rndr_fast() * 360);
  const auto longer_side = static_cast<real>(std::max(graphic::width, graphic::height));
  // The longer side of the canvas spans 6 sound units: with a width of 640 as that side and a
  // sprite 40 wide, x is 600 * 0.5 * 6 / 640 = 2.8125.
  if (ryx::sound_mgr)
    ryx::sound_mgr->set_listener_pos({static_cast<real>(max_x) * 0.5f * 6 / longer_side,
                                      static_cast<real>(max_y) * 0.5f * 6 / longer_side, 0});
}

bool Bouncing_ball::resting() const {
  return length(vel) <= rest_speed && pos.y >= static_cast<real>(max_y) - rest_height;
}

void Bouncing_ball::update(Delta_time dt) {
  if (!sprite)
    return;
  const auto step = static_cast<real>(dt);
  // Gravity comes to 270000 / 150 = 1800 pixels per second squared, and drag to 0.12 of the speed
  // per second.
  const Vec acceleration = (vel * -18 + Vec(0, 270'000)) / 150; // drag and gravity
  vel += acceleration * step;
  old_pos = pos;
  pos += vel * step;

  const auto right = static_cast<real>(max_x), floor = static_cast<real>(max_y);
  const auto off_side = [this] {
    vel = {vel.x * bounce, vel.y * graze};
    play_glass_hit_sound(pos);
  };
  if (pos.x < 0) {
    // The overshoot is folded back inside: -5 becomes 5.
    pos.x = -pos.x;
    off_side();
  }
  if (pos.x >= right) {
    pos.x = right - (pos.x - right);
    off_side();
  }
  if (pos.y < 0) {
    pos.y = -pos.y;
    vel = {vel.x * graze, vel.y * bounce};
    play_glass_hit_sound(pos);
  }
  if (pos.y >= floor) {
    pos.y = floor - (pos.y - floor);
    vel = {vel.x * graze, vel.y * bounce};
    // Tested after the bounce: an impact at 200 leaves 80 and sounds, one at 100 leaves 40 and is
    // silent.
    if (std::abs(vel.y) > loud_floor_speed) // a ball rolling on the floor is silent
      play_glass_hit_sound(pos);
  }

  if (!resting()) {
    rest_timer.remaining = rest_timer.period;
    return;
  }
  if (rest_timer.update(dt) == 0)
    return;
  pos.y = rndr_fast_range(0, floor);
  pos.x = rndr_fast_range(0, right);
  // Without this the motion blur would streak from the floor to the new place.
  old_pos = pos;
  vel = throw_velocity(rndr_fast_max(360));
  rest_timer.remaining = rest_timer.period;
}

void Bouncing_ball::draw(Image& frame) const {
  if (!sprite)
    return;
  const real chance = rndr_max(1);
  // With half of the period left the ball appears in about half of the frames.
  if (!(rest_timer.remaining / rest_timer.period > chance))
    return;
  if (graphic::motion_blur_mode == Effect_mode::off)
    insert_fast(frame, *sprite, pos);
  else
    insert_motion_blur(frame, *sprite, old_pos, pos, blend_past);
}
