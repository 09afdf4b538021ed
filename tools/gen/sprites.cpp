// The sprites of the animations: the player's ship, the bullets, explosions, particles and enemies.
// Each faces right (heading 0), drawn with hard edges in the greys and reds of the palette, so
// that the sprite decoder maps every colour to one index and the mask has no soft rim.
#include <algorithm>
#include <cmath>

#include "devkit/ink.hpp"
#include "devkit/shapes.hpp"

namespace {

float box(float x, float y, float left, float top, float right, float bottom) {
  return std::max({left - x, x - right, top - y, y - bottom});
}

// 24 x 16: an arrow-head hull with a white rim, a dark cockpit and a red engine at the back.
Ink ship(float x, float y) {
  const float hull = triangle(x, y, 23, 8, 2, 15.5f, 2, 0.5f);
  if (box(x, y, 0, 5.5f, 4, 10.5f) < 0)
    return red(0.6f + 0.4f * std::abs(std::sin(y)));
  if (hull >= 0)
    return clear_ink;
  if (hull > -1.2f)
    return grey(1);
  if (circle(x, y, 13, 8, 2.5f) < 0)
    return grey(0.2f);
  return grey(0.6f + 0.02f * (y - 8));
}

// 8 x 4: a white core with a red tail.
Ink bullet(float x, float y) {
  const float core = std::hypot(std::max(std::abs(x - 5) - 2, 0.f), y - 2) - 1.6f;
  if (core < 0)
    return x > 4 ? grey(1) : red(0.9f);
  return box(x, y, 0, 1, 4, 3) < 0 ? red(0.5f) : clear_ink;
}

// 32 x 32, frame 0 to 3: a flash that grows into a ring of fire and breaks up into sparks.
Ink explosion(float x, float y, int frame) {
  const float r = std::hypot(x - 16, y - 16);
  const float angle = std::atan2(y - 16, x - 16);
  const float ring_radius = 4 + 3.5f * frame;
  const float thickness = 4 - 0.8f * frame;
  if (frame == 0 && r < ring_radius)
    return grey(1);
  const bool broken = frame >= 2 && std::sin(angle * 7 + frame) < -0.3f;
  if (std::abs(r - ring_radius) < thickness / 2 && !broken)
    return frame < 2 ? red(1 - 0.1f * frame) : grey(0.7f - 0.15f * frame);
  const bool spark = std::abs(r - ring_radius - 3) < 1 && std::cos(angle * 11) > 0.9f;
  return spark ? red(0.8f) : clear_ink;
}

// 24 x 24, frame 0 or 1: a saucer with a beak to the right and a red eye that blinks.
Ink enemy(float x, float y, int frame) {
  const float body = circle(x, y, 11, 12, 8);
  const float beak = triangle(x, y, 23.5f, 12, 16, 16, 16, 8);
  const float shape = std::min(body, beak);
  if (shape >= 0)
    return clear_ink;
  if (circle(x, y, 12, 12, 2.5f) < 0)
    return red(frame == 0 ? 1 : 0.4f);
  if (shape > -1.2f)
    return grey(0.85f);
  const float angle = std::atan2(y - 12, x - 11);
  return grey(std::cos(angle * 4) > 0.7f ? 0.5f : 0.3f);
}

// 6 x 6: a red orb with a white core.
Ink enemy_bullet(float x, float y) {
  const float r = std::hypot(x - 3, y - 3);
  if (r < 1.2f)
    return grey(1);
  return r < 2.9f ? red(1 - 0.15f * r) : clear_ink;
}

// 10 x 4: a dart pointing right, red with a bright tip.
Ink hunter_bullet(float x, float y) {
  const float dart = triangle(x, y, 9.8f, 2, 0, 3.8f, 0, 0.2f);
  if (dart >= 0)
    return clear_ink;
  return x > 6.5f ? grey(0.95f) : red(0.5f + 0.05f * x);
}

// 7 x 7, frame 0 or 1: a diamond that pulses between red and white.
Ink cosmic_bullet(float x, float y, int frame) {
  const float d = std::abs(x - 3.5f) + std::abs(y - 3.5f);
  if (d > 3.4f)
    return clear_ink;
  if (d < 1.3f)
    return frame == 0 ? grey(1) : red(1);
  return frame == 0 ? red(0.8f) : grey(0.75f);
}

// 14 x 14, frame 0 or 1: a glassy sphere with a rim that shifts its light.
Ink sphere_wave(float x, float y, int frame) {
  const float r = std::hypot(x - 7, y - 7);
  if (r > 6.8f)
    return clear_ink;
  if (r > 5.6f)
    return grey(0.9f);
  const float shine = std::hypot(x - (frame == 0 ? 5 : 9), y - 5);
  if (shine < 1.6f)
    return grey(1);
  return red(0.25f + 0.08f * r);
}

// 7 x 7, frame 0 to 3: a star that grows to four long points and fades again.
Ink blink_star(float x, float y, int frame) {
  static constexpr float reach[]{1.2f, 2.4f, 3.4f, 2.f};
  static constexpr float level[]{0.55f, 0.8f, 1, 0.6f};
  const float dx = std::abs(x - 3.5f), dy = std::abs(y - 3.5f);
  const bool arm = (dx < 0.6f && dy < reach[frame]) || (dy < 0.6f && dx < reach[frame]);
  const bool core = dx < 1.1f && dy < 1.1f && frame > 0;
  return arm || core ? grey(level[frame]) : clear_ink;
}

// 3 x 3, frame 0 or 1: a hot spark, white or red.
Ink spark(float x, float y, int frame) {
  const float d = std::abs(x - 1.5f) + std::abs(y - 1.5f);
  if (d > 1.6f)
    return clear_ink;
  return frame == 0 || d < 0.6f ? grey(1) : red(0.9f);
}

// 24 x 24, frame 0 or 1: the Cosmic with its eyes open, two red slits that glow and dim.
Ink enemy_open(float x, float y, int frame) {
  const Ink closed = enemy(x, y, 1);
  if (closed.a == 0)
    return closed;
  const bool eye = std::abs(y - 9.5f) < 1.2f || std::abs(y - 14.5f) < 1.2f;
  if (eye && x > 10 && x < 16)
    return red(frame == 0 ? 1 : 0.75f);
  return closed;
}

// 24 x 24: the hunter's body, a hexagonal plate with a dark ring and a red core.
Ink hunter_body(float x, float y) {
  const float dx = std::abs(x - 12), dy = std::abs(y - 12);
  const float hexagon = std::max(dx * 0.866f + dy * 0.5f, dy) - 9;
  if (hexagon >= 0)
    return clear_ink;
  if (hexagon > -1.2f)
    return grey(0.9f);
  const float r = std::hypot(x - 12, y - 12);
  if (r < 3)
    return red(0.9f - 0.1f * r);
  return std::abs(r - 5.5f) < 0.8f ? grey(0.2f) : grey(0.45f + 0.03f * dy);
}

// 24 x 24: the hunter's gun, a round turret with a barrel pointing right.
Ink hunter_gun(float x, float y) {
  const float r = std::hypot(x - 12, y - 12);
  const bool barrel = x > 12 && x < 22.5f && std::abs(y - 12) < 1.6f;
  if (barrel)
    return x > 20.5f ? red(1) : grey(0.8f);
  if (r < 4.2f)
    return r > 3.2f ? grey(1) : grey(0.3f);
  return clear_ink;
}

// 20 x 20, frame 0 or 1: the waiter, an orb with four spikes and a shifting glint.
Ink waiter(float x, float y, int frame) {
  const float dx = x - 10, dy = y - 10;
  const float r = std::hypot(dx, dy);
  const bool spike = (std::abs(dx) < 1.2f || std::abs(dy) < 1.2f) && r < 9.8f;
  if (r < 6) {
    const float glint = std::hypot(dx - (frame == 0 ? -2 : 2), dy + 2);
    return glint < 1.5f ? grey(1) : red(0.35f + 0.07f * r);
  }
  return spike ? grey(0.75f) : clear_ink;
}

// 16 x 16: the training drone, a grey square with a red lamp at its nose (pointing right).
Ink tutorial_drone(float x, float y) {
  const float frame_box = std::max(std::abs(x - 8), std::abs(y - 8)) - 6;
  if (frame_box >= 0)
    return clear_ink;
  if (circle(x, y, 12, 8, 1.8f) < 0)
    return red(1);
  return frame_box > -1.2f ? grey(0.85f) : grey(0.35f);
}

// 20 x 14: the illaen, a crescent opening to the right.
Ink illaen(float x, float y) {
  const float outer = circle(x, y, 9, 7, 6.8f), inner = circle(x, y, 13, 7, 5.5f);
  if (outer >= 0 || inner < 0)
    return clear_ink;
  return outer > -1.2f ? grey(0.95f) : red(0.45f + 0.04f * std::abs(y - 7));
}

// 14 x 14: the snake's head, a wedge with two white eyes, pointing right.
Ink snake_head(float x, float y) {
  const float wedge = triangle(x, y, 13.5f, 7, 0.5f, 13.5f, 0.5f, 0.5f);
  if (wedge >= 0)
    return clear_ink;
  if (circle(x, y, 6, 4.5f, 1.1f) < 0 || circle(x, y, 6, 9.5f, 1.1f) < 0)
    return grey(1);
  return wedge > -1 ? grey(0.8f) : red(0.55f);
}

// 10 x 10: a segment of the snake's body, a ring with a dark centre.
Ink snake_segment(float x, float y) {
  const float r = std::hypot(x - 5, y - 5);
  if (r > 4.6f)
    return clear_ink;
  return r > 3.2f ? red(0.7f) : grey(0.25f);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str dir = root + "graphic/images/anim/";
    // "<name> 1.png", "<name> 2.png", ...
    const auto frames = [&](cr<Str> name, int count, int w, int h, auto paint) {
      for (int frame = 0; frame < count; ++frame)
        write_painting(dir + name + " " + std::to_string(frame + 1) + ".png", w, h,
                       [&](float x, float y) { return paint(x, y, frame); });
    };
    write_painting(dir + "player/ship.png", 24, 16, ship);
    write_painting(dir + "bullet/player small.png", 8, 4, bullet);
    frames("explosion/small", 4, 32, 32, explosion);
    frames("enemy/cosmic", 2, 24, 24, enemy);
    write_painting(dir + "bullet/enemy small.png", 6, 6, enemy_bullet);
    write_painting(dir + "bullet/hunter.png", 10, 4, hunter_bullet);
    frames("bullet/cosmic", 2, 7, 7, cosmic_bullet);
    frames("bullet/sphere wave", 2, 14, 14, sphere_wave);
    frames("particle/blink star", 4, 7, 7, blink_star);
    frames("particle/spark", 2, 3, 3, spark);
    frames("enemy/cosmic open", 2, 24, 24, enemy_open);
    write_painting(dir + "enemy/hunter body.png", 24, 24, hunter_body);
    write_painting(dir + "enemy/hunter gun.png", 24, 24, hunter_gun);
    frames("enemy/waiter", 2, 20, 20, waiter);
    write_painting(dir + "enemy/tutorial.png", 16, 16, tutorial_drone);
    write_painting(dir + "enemy/illaen.png", 20, 14, illaen);
    write_painting(dir + "enemy/snake head.png", 14, 14, snake_head);
    write_painting(dir + "enemy/snake segment.png", 10, 10, snake_segment);
  });
}
