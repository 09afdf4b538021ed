// The sprites of the first animations: the player's ship, its bullet, an explosion and an enemy.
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

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str dir = root + "graphic/images/anim/";
    write_painting(dir + "player/ship.png", 24, 16, ship);
    write_painting(dir + "bullet/player small.png", 8, 4, bullet);
    for (int frame = 0; frame < 4; ++frame)
      write_painting(dir + "explosion/small " + std::to_string(frame + 1) + ".png", 32, 32,
                     [frame](float x, float y) { return explosion(x, y, frame); });
    for (int frame = 0; frame < 2; ++frame)
      write_painting(dir + "enemy/cosmic " + std::to_string(frame + 1) + ".png", 24, 24,
                     [frame](float x, float y) { return enemy(x, y, frame); });
  });
}
