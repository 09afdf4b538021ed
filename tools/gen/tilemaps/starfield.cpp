#include "starfield.hpp"

#include <algorithm>
#include <cmath>

#include "devkit/noise.hpp"

namespace {

// The crowded band runs across the picture from the upper left to the lower right.
struct Band {
  float ax, ay, bx, by, width;

  // 1 on its axis, falling off to 0 far from it; its edge wanders.
  float weight(float x, float y, std::uint32_t seed) const {
    const float dx = bx - ax, dy = by - ay;
    const float distance = ((x - ax) * dy - (y - ay) * dx) / std::hypot(dx, dy);
    const float wander = (fractal_noise(x / 300, y / 300, 3, seed) - 0.5f) * width;
    const float d = (distance + wander) / width;
    return std::exp(-d * d);
  }
};

struct Field {
  Band band;
  std::uint32_t seed;

  // Dark dust in [0, 1]: filaments that hide stars and glow, mostly within the band.
  float dust(float x, float y) const {
    const float n = fractal_noise(x / 90, y / 90, 5, seed + 11);
    return smoothstep(0.56f, 0.72f, n) * band.weight(x, y, seed);
  }

  Light_pixel glow(float x, float y) const {
    // Domain warping turns round blobs of noise into wisps.
    const float wx = x + 140 * (fractal_noise(x / 260, y / 260, 3, seed + 1) - 0.5f);
    const float wy = y + 140 * (fractal_noise(x / 260, y / 260, 3, seed + 2) - 0.5f);
    const float n = fractal_noise(wx / 200, wy / 200, 6, seed + 3);
    const float cloud = smoothstep(0.4f, 0.85f, n);
    const float crease = std::abs(2 * fractal_noise(wx / 70, wy / 70, 4, seed + 6) - 1);
    const float ridge = std::pow(1 - crease, 4.f); // bright filaments where the noise crosses 0.5
    const float emission = smoothstep(0.56f, 0.82f, fractal_noise(x / 420, y / 420, 3, seed + 4));
    const float milky =
        band.weight(x, y, seed) * (0.35f + 0.65f * fractal_noise(x / 60, y / 60, 5, seed + 5));
    const float clear = 1 - 0.85f * dust(x, y);
    const float structure = cloud * (0.45f + 0.55f * ridge);
    // Red glow takes the place of the grey one, so a red cloud is red through and through.
    const float grey = (0.2f * structure + 0.08f * milky) * (1 - 0.85f * emission) * clear;
    const float red = 0.45f * cloud * (0.1f + 0.9f * std::pow(ridge, 0.6f)) * emission * clear;
    return {grey, red, true};
  }

  // How likely a star is kept at a place, in [0, 1].
  float star_density(float x, float y) const {
    return (0.25f + 0.75f * band.weight(x, y, seed)) * (1 - 0.9f * dust(x, y));
  }
};

// Stars of one kind, scattered with the field's density.
void scatter(Light_picture& sky, cr<Field> field, Rng& rng, int count, auto make_star) {
  for (int placed = 0; placed < count;) {
    const float x = rng.range(0, static_cast<float>(sky.w));
    const float y = rng.range(0, static_cast<float>(sky.h));
    if (rng.uniform() >= field.star_density(x, y))
      continue;
    sky.add(make_star(x, y, rng));
    ++placed;
  }
}

} // namespace

void paint_starfield(Light_picture& sky, std::uint32_t seed) {
  const Field field{{0, 0.15f * sky.h, static_cast<float>(sky.w), 0.85f * sky.h, 170}, seed};
  sky.paint([&](float x, float y) { return field.glow(x, y); });

  Rng rng(seed);
  const int area = sky.w * sky.h;
  // Dust: dim points, most of them barely above the sky.
  scatter(sky, field, rng, area / 90, [](float x, float y, Rng& r) {
    return Star{x, y, r.range(0.08f, 0.22f), 0.45f};
  });
  scatter(sky, field, rng, area / 700, [](float x, float y, Rng& r) {
    const float u = r.uniform();
    return Star{x, y, 0.3f + 0.5f * u * u, 0.55f, r.uniform() < 0.1f ? 1.f : 0};
  });
  // The few bright ones, with rays.
  scatter(sky, field, rng, area / 12'000, [](float x, float y, Rng& r) {
    const float u = r.uniform();
    return Star{x, y, 1.1f + u, 0.75f + 0.3f * u, 0, 3 + 5 * u * u};
  });
}
