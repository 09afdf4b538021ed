// Three scenes of deep space for the loading screens: a ringed planet over a star field, a
// spiral galaxy among red nebulae, and an eclipse of a dark planet in a red corona.
#include <cmath>
#include <numbers>

#include "devkit/light-picture.hpp"
#include "devkit/noise.hpp"
#include "paintings.hpp"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Faint dust over black: grey and red clouds of fractal noise.
Light_pixel dust(float x, float y, float grey, float red, std::uint32_t seed) {
  const float cloud = smoothstep(0.45f, 0.9f, fractal_noise(x / 140, y / 110, 5, seed));
  const float veil = smoothstep(0.5f, 0.95f, fractal_noise(x / 60, y / 45, 4, seed + 1));
  return {0.01f + grey * cloud * (0.5f + veil), red * cloud * veil};
}

// Stars scattered over the picture, where `visible` allows, a few with rays.
template <class Visible>
void scatter_stars(Light_picture& picture, int count, std::uint64_t seed, Visible visible) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const float x = rng.range(0, picture_w), y = rng.range(0, picture_h);
    const float brightness = std::pow(rng.uniform(), 2.5f) * 0.9f + 0.1f;
    const float rays = brightness > 0.8f ? rng.range(3, 8) : 0;
    if (visible(x, y))
      picture.add(
          {x, y, brightness, rng.range(0.35f, 0.7f), rng.uniform() < 0.15f ? 0.7f : 0, rays});
  }
}

} // namespace

Image paint_ringed_planet() {
  constexpr float cx = 300, cy = 205, radius = 105;
  constexpr float tilt = -0.32f, flat = 0.26f; // the ring plane seen from just above
  const float cos_t = std::cos(tilt), sin_t = std::sin(tilt);
  // The ring as distance in planet radii along its plane, and the side toward the viewer.
  const auto ring_at = [&](float x, float y, bool& front) {
    const float dx = x - cx, dy = y - cy;
    const float u = dx * cos_t + dy * sin_t, v = (-dx * sin_t + dy * cos_t) / flat;
    front = v > 0;
    return std::hypot(u, v) / radius;
  };
  const auto ring_light = [](float r) {
    if (r < 1.25f || r > 2.15f)
      return 0.f;
    const float bands = 0.55f + 0.45f * std::sin(r * 38) * std::sin(r * 11);
    const float gap = 1 - smoothstep(0.f, 0.03f, 0.03f - std::abs(r - 1.72f));
    return 0.55f * bands * gap * smoothstep(1.25f, 1.35f, r) * (1 - smoothstep(2.f, 2.15f, r));
  };
  Light_picture picture(picture_w, picture_h);
  picture.paint([&](float x, float y) {
    bool front = false;
    const float ring = ring_light(ring_at(x, y, front));
    const float d = std::hypot(x - cx, y - cy) / radius;
    if (d < 1 && !(front && ring > 0)) {
      // Lit from the upper left, banded by latitude, with the ring's shadow across it.
      const float z = std::sqrt(1 - d * d);
      const float nx = (x - cx) / radius, ny = (y - cy) / radius;
      const float light = std::max(0.f, -0.55f * nx - 0.45f * ny + 0.7f * z);
      const float latitude = ny * cos_t - nx * sin_t;
      const float bands =
          0.75f + 0.25f * std::sin(latitude * 17 + 2 * fractal_noise(x / 40, y / 9, 3, 7));
      const float shadow = std::abs(latitude - 0.2f) < 0.05f ? 0.35f : 1;
      return Light_pixel{0.85f * light * bands * shadow, 0.12f * light * bands};
    }
    if (ring > 0) {
      const float behind = front ? 1 : 0.8f;
      return Light_pixel{ring * behind, 0.06f * ring};
    }
    Light_pixel sky = dust(x, y, 0.05f, 0.05f, 11);
    sky.grey += 0.12f * std::exp(-(d - 1) * 6); // the atmosphere's glow
    return sky;
  });
  scatter_stars(picture, 420, 5, [&](float x, float y) {
    bool front = false;
    return std::hypot(x - cx, y - cy) > radius + 4 && ring_light(ring_at(x, y, front)) == 0;
  });
  return picture.to_image();
}

Image paint_spiral_galaxy() {
  constexpr float cx = 256, cy = 186;
  constexpr float arms = 2, winding = 3.1f, tilt = 0.55f; // the disc seen at an angle
  Light_picture picture(picture_w, picture_h);
  picture.paint([&](float x, float y) {
    const float dx = (x - cx) / 170, dy = (y - cy) / (170 * tilt);
    const float r = std::hypot(dx, dy), angle = std::atan2(dy, dx);
    const float spiral = std::cos(arms * (angle - winding * std::log(r + 0.05f)));
    const float clumps = fractal_noise(x / 14, y / 10, 4, 21);
    const float arm = std::pow(std::max(0.f, spiral), 3.f) * std::exp(-r * 2.2f) * (0.6f + clumps);
    const float core = std::exp(-r * r * 60) + 0.35f * std::exp(-r * 7);
    const float lanes = 1 - 0.5f * smoothstep(0.6f, 1.f, spiral) * smoothstep(0.05f, 0.2f, r) *
                                smoothstep(0.55f, 0.8f, clumps);
    Light_pixel light = dust(x, y, 0.04f, 0.18f, 23);
    light.grey += (0.9f * arm + core) * lanes;
    light.red += 0.35f * arm * smoothstep(0.6f, 0.8f, clumps); // red star-forming knots
    return light;
  });
  scatter_stars(picture, 380, 9, [](float, float) { return true; });
  return picture.to_image();
}

Image paint_eclipse() {
  constexpr float cx = 256, cy = 170, radius = 90;
  Light_picture picture(picture_w, picture_h);
  picture.paint([&](float x, float y) {
    const float d = std::hypot(x - cx, y - cy) / radius;
    const float angle = std::atan2(y - cy, x - cx);
    if (d < 1) {
      // The night side with a thin lit sickle along the lower right.
      const float sickle = smoothstep(0.93f, 1.f, std::hypot(x - cx + 6, y - cy + 7) / radius);
      return Light_pixel{0.01f + 0.5f * sickle, 0.2f * sickle};
    }
    // Streamers of the corona, longer in a few directions.
    const float streamers = 0.6f + 0.4f * fractal_noise(angle * 5, d * 1.5f, 4, 31);
    const float corona = std::exp(-(d - 1) * (4 - 2.5f * streamers));
    const float ring = std::exp(-std::pow((d - 1) * 28, 2.f));
    Light_pixel light = dust(x, y, 0.03f, 0.08f, 33);
    light.red += 0.95f * corona * streamers + 0.6f * ring;
    light.grey += 0.35f * ring + 0.12f * corona;
    // The diamond where the star breaks out past the rim.
    const float bead =
        std::hypot(x - (cx + radius * std::cos(pi / 4)), y - (cy + radius * std::sin(pi / 4)));
    light.grey += 0.9f * std::exp(-bead / 5);
    return light;
  });
  scatter_stars(picture, 300, 13,
                [&](float x, float y) { return std::hypot(x - cx, y - cy) > radius * 1.8f; });
  return picture.to_image();
}
