#include "galaxy.hpp"

#include <algorithm>
#include <cmath>

#include "devkit/noise.hpp"

namespace {

// Where a pixel lies in the disc's own plane.
struct Disc_point {
  float u, v;  // along the long axis and across it, over the radius
  float r;     // distance from the centre over the radius
  float theta; // angle around the centre
};

struct Model {
  cr<Galaxy> g;
  float cx, cy;

  Disc_point in_disc(float x, float y) const {
    const float dx = x - cx, dy = y - cy;
    const float c = std::cos(g.angle), s = std::sin(g.angle);
    const float u = (dx * c + dy * s) / g.radius, v = (-dx * s + dy * c) / g.tilt / g.radius;
    return {u, v, std::hypot(u, v), std::atan2(v, u)};
  }

  // Phase along the arms: 0 on an arm's ridge. A bar's ends lie on the ridges.
  float arm_phase(Disc_point p, float wobble) const {
    const float winding = static_cast<float>(g.arms) / std::tan(g.pitch);
    const float start = std::max(g.bar, 0.02f);
    return g.arms * (p.theta - g.bar_angle) - winding * std::log(std::max(p.r, 0.02f) / start) +
           wobble;
  }

  // Where the arms begin: off the core, or at the bar's ends.
  float arm_start(Disc_point p) const {
    return g.bar > 0 ? smoothstep(0.85f * g.bar, 1.1f * g.bar, p.r)
                     : smoothstep(0.6f * g.core, 2.5f * g.core, p.r);
  }

  float bar_light(Disc_point p) const {
    if (g.bar <= 0)
      return 0;
    const float c = std::cos(g.bar_angle), s = std::sin(g.bar_angle);
    const float along = (p.u * c + p.v * s) / (0.55f * g.bar);
    const float across = (p.v * c - p.u * s) / (0.16f * g.bar);
    return std::exp(-0.5f * (along * along + across * across));
  }

  float edge_fade(Disc_point p) const { return 1 - smoothstep(0.7f, 1.f, p.r); }

  Light_pixel light(float x, float y) const {
    const Disc_point p = in_disc(x, y);
    const float wobble = 1.2f * (fractal_noise(x / 40, y / 40, 3, g.seed) - 0.5f);
    const float phase = arm_phase(p, wobble);
    const float arm = std::pow(0.5f + 0.5f * std::cos(phase), 2.5f);
    const float lane = std::pow(0.5f + 0.5f * std::cos(phase + 0.9f), 10.f);
    const float clumps = fractal_noise(x / 9, y / 9, 4, g.seed + 1);
    const float specks = fractal_noise(x / 4, y / 4, 2, g.seed + 3);

    const float bulge = std::exp(-0.5f * (p.r / g.core) * (p.r / g.core));
    const float disc = std::exp(-p.r / 0.28f) * edge_fade(p);
    const float inner = arm_start(p);
    const float arms_light = disc * (0.18f + 0.82f * arm * inner) * (0.55f + 0.9f * clumps);
    const float dust = 1 - 0.75f * lane * inner * smoothstep(0.9f, 0.3f, p.r);

    // Young stars glow red in knots along the arms.
    const float knots = smoothstep(0.62f, 0.75f, specks) * smoothstep(0.5f, 0.9f, arm) * inner *
                        smoothstep(0.95f, 0.5f, p.r);
    const float total =
        g.exposure * (1.1f * bulge + 0.5f * bar_light(p) + 0.9f * arms_light) * dust;
    const float grey = 1 - std::exp(-1.6f * total); // compresses the core into white
    return {grey * (1 - 0.7f * knots), (0.25f + 1.2f * grey) * knots, true};
  }

  // Stars resolved in the disc: more where it is brighter.
  void add_stars(Light_picture& sky, Rng& rng) const {
    const int count = static_cast<int>(g.radius * g.radius * 0.15f);
    for (int i = 0; i < count; ++i) {
      const float x = rng.range(cx - g.radius, cx + g.radius);
      const float y = rng.range(cy - g.radius, cy + g.radius);
      const Disc_point p = in_disc(x, y);
      const float arm = std::pow(0.5f + 0.5f * std::cos(arm_phase(p, 0)), 2.f);
      const float density = std::exp(-p.r / 0.35f) * (0.3f + 0.7f * arm) * edge_fade(p);
      const float brightness = rng.range(0.1f, 0.5f) * g.exposure;
      if (rng.uniform() < density * 0.6f)
        sky.add({x, y, brightness, 0.5f, rng.uniform() < 0.12f ? 0.9f : 0});
    }
  }
};

// Light below the threshold becomes a scatter of single opaque pixels at the threshold, as many
// as keep the average: the galaxy's outskirts dissolve into stars over a transparent sky.
void clear_faint_sky(Light_picture& sky, float threshold, std::uint32_t seed) {
  for (int y = 0; y < sky.h; ++y)
    for (int x = 0; x < sky.w; ++x) {
      Light_pixel& pixel = sky.at(x, y);
      const float light = pixel.grey + pixel.red;
      if (light >= threshold)
        continue;
      pixel.opaque = hash01(x, y, seed) * threshold < light;
      const float scale = threshold / std::max(light, 1e-6f);
      pixel.grey *= scale;
      pixel.red *= scale;
    }
}

} // namespace

void paint_galaxy(Light_picture& sky, cr<Galaxy> galaxy) {
  const Model model{galaxy, sky.w * 0.5f, sky.h * 0.5f};
  sky.paint([&](float x, float y) { return model.light(x, y); });
  Rng rng(galaxy.seed);
  model.add_stars(sky, rng);
  if (galaxy.clear_below > 0)
    clear_faint_sky(sky, galaxy.clear_below, galaxy.seed + 2);
}
