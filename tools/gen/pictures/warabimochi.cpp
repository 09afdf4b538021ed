// Warabimochi: soft, rounded jelly cubes dusted with kinako, piled on a red lacquer plate on a dark
// wooden table, lit from the upper left. A small ray-marched scene of distance functions.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "devkit/light-picture.hpp"
#include "devkit/noise.hpp"
#include "paintings.hpp"
#include "util/math/vec3.hpp"

namespace {

Vec3 abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
Vec3 max0(Vec3 v) { return {std::max(v.x, 0.f), std::max(v.y, 0.f), std::max(v.z, 0.f)}; }

// The union of two distances, rounded over k.
float smooth_min(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.f, 1.f);
  return std::lerp(b, a, h) - k * h * (1 - h);
}

float rounded_box(Vec3 p, Vec3 half, float r) {
  const Vec3 q = abs(p) - half + Vec3{r, r, r};
  return length(max0(q)) + std::min(std::max({q.x, q.y, q.z}), 0.f) - r;
}

constexpr float plate_radius = 3.3f, plate_top = 0.16f, cube_half = 0.56f;

struct Cube {
  Vec3 centre;
  float turn, tilt; // radians about the vertical axis, then about the cube's own x axis
  float dusting;    // how much powder it got

  // p in the cube's own frame.
  Vec3 local(Vec3 p) const {
    const Vec3 d = p - centre;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec3 t{c * d.x - s * d.z, d.y, s * d.x + c * d.z};
    const float ct = std::cos(tilt), st = std::sin(tilt);
    return {t.x, ct * t.y - st * t.z, st * t.y + ct * t.z};
  }
};

// A loose pile: six on the plate, two resting on them, one a little apart.
constexpr float low = plate_top + cube_half * 0.86f, high = low + 2 * cube_half * 0.86f - 0.08f;
const std::array<Cube, 9> cubes{{
    {{-1.25f, low, -0.35f}, 0.35f, 0, 1},
    {{-0.05f, low, -0.75f}, -0.2f, 0, 0.8f},
    {{1.2f, low, -0.45f}, 0.6f, 0, 1},
    {{-0.8f, low, 0.8f}, -0.45f, 0, 1},
    {{0.45f, low, 0.55f}, 0.15f, 0, 1},
    {{1.55f, low, 0.75f}, -0.7f, 0, 1},
    {{-0.6f, high, 0.05f}, 0.75f, 0.08f, 1},
    {{0.65f, high, -0.1f}, -0.3f, -0.06f, 1},
    {{-1.9f, low, -1.55f}, 0.9f, 0, 0.35f},
}};

// A kuromoji pick lying on the plate, from its cut end to its point.
constexpr Vec3 pick_end{0.45f, plate_top + 0.09f, -2.2f},
    pick_point{2.6f, plate_top + 0.09f, -0.85f};

float pick_distance(Vec3 p) {
  const Vec3 along = pick_point - pick_end;
  const float t = std::clamp(dot(p - pick_end, along) / dot(along, along), 0.f, 1.f);
  const float radius = 0.085f * (1 - 0.85f * smoothstep(0.7f, 1.f, t));
  return length(p - (pick_end + along * t)) - radius;
}

enum class Material { table, plate, mochi, pick };

float plate_distance(Vec3 p) {
  const float r = std::hypot(p.x, p.z);
  const float dish =
      std::max(r - plate_radius, std::abs(p.y - plate_top / 2) - plate_top / 2) - 0.04f;
  const float rim = std::hypot(r - (plate_radius - 0.12f), p.y - plate_top - 0.02f) - 0.11f;
  return std::min(dish, rim);
}

float mochi_distance(Vec3 p) {
  float d = 1e9f;
  for (const Cube& cube : cubes) {
    const Vec3 q = cube.local(p);
    // Soft: the corners are well rounded and the sides sag out a little toward the bottom.
    const float sag = 0.07f * std::clamp(-q.y / cube_half, 0.f, 1.f);
    const float lumps = 0.018f * gradient_noise(q.x * 3 + q.y * 2, q.z * 3 - q.y * 2, 5);
    d = smooth_min(
        d, rounded_box(q, {cube_half + sag, cube_half * 0.86f, cube_half + sag}, 0.3f) + lumps,
        0.05f);
  }
  return d;
}

struct Hit {
  float distance;
  Material material;
};

Hit scene(Vec3 p) {
  const float table = p.y;
  const float plate = plate_distance(p);
  const float mochi = mochi_distance(p);
  const float pick = pick_distance(p);
  const float ground = std::min(table, plate);
  const float d = std::min(smooth_min(mochi, ground, 0.06f), pick);
  if (pick <= std::min(mochi, ground))
    return {d, Material::pick};
  if (mochi <= ground)
    return {d, Material::mochi};
  return {d, plate <= table ? Material::plate : Material::table};
}

float distance(Vec3 p) { return scene(p).distance; }

Vec3 normal_at(Vec3 p) {
  constexpr float e = 0.002f;
  const Vec3 a{e, -e, -e}, b{-e, -e, e}, c{-e, e, -e}, d{e, e, e};
  return normalize(a * distance(p + a) + b * distance(p + b) + c * distance(p + c) +
                   d * distance(p + d));
}

// How much of the light along `dir` reaches p: a soft shadow from the nearest misses.
float soft_shadow(Vec3 p, Vec3 dir, float softness) {
  float lit = 1, t = 0.03f;
  for (int i = 0; i < 48 && t < 8; ++i) {
    const float d = distance(p + dir * t);
    if (d < 0.001f)
      return 0;
    lit = std::min(lit, softness * d / t);
    t += std::clamp(d, 0.02f, 0.4f);
  }
  return std::clamp(lit, 0.f, 1.f);
}

float occlusion(Vec3 p, Vec3 n) {
  float shade = 0, weight = 1;
  for (int i = 1; i <= 5; ++i) {
    const float h = 0.06f * static_cast<float>(i);
    shade += weight * (h - distance(p + n * h));
    weight *= 0.7f;
  }
  return std::clamp(1 - 2.2f * shade, 0.f, 1.f);
}

const Vec3 key_light = normalize({-0.55f, 0.85f, -0.45f});
const Vec3 fill_light = normalize({0.8f, 0.35f, 0.4f});

// Kinako: a fine powder, thick on the tops, in drifts down the sides; 1 where fully dusted.
float dust_on_mochi(Vec3 p, Vec3 n) {
  const Cube* nearest = &cubes[0];
  for (const Cube& cube : cubes)
    if (length(p - cube.centre) < length(p - nearest->centre))
      nearest = &cube;
  const float drift = fractal_noise(p.x * 2.3f + p.y * 1.7f, p.z * 2.3f - p.y * 1.1f, 4, 7);
  const float top = smoothstep(0.1f, 0.55f, n.y) * (0.75f + 0.5f * drift);
  const float sides = smoothstep(0.56f, 0.74f, drift) * (1 - smoothstep(-0.2f, -0.6f, n.y));
  return std::clamp(std::max(top, sides) * nearest->dusting, 0.f, 1.f);
}

// The grain of the powder, in [0, 1]: fine specks in small clumps, laid on the face's own plane.
float powder_grain(Vec3 p, Vec3 n) {
  const Vec3 a = abs(n);
  const auto [u, v] = a.y >= a.x && a.y >= a.z ? std::pair{p.x, p.z}
                      : a.x >= a.z             ? std::pair{p.z, p.y}
                                               : std::pair{p.x, p.y};
  const float speck =
      hash01(static_cast<int>(std::floor(u * 85)), static_cast<int>(std::floor(v * 85)), 9);
  return 0.6f * speck + 0.4f * fractal_noise(u * 14, v * 14, 2, 10);
}

// Powder spilt on the plate round the pile.
float dust_on_plate(Vec3 p) {
  float near = 0;
  for (const Cube& cube : cubes) {
    const float r = std::hypot(p.x - cube.centre.x, p.z - cube.centre.z);
    near = std::max(near, 1 - smoothstep(0.45f, 1.05f, r));
  }
  const float grain =
      hash01(static_cast<int>(std::floor(p.x * 70)), static_cast<int>(std::floor(p.z * 70)), 11);
  const float cloud = fractal_noise(p.x * 1.7f, p.z * 1.7f, 3, 12);
  return grain < near * (0.25f + 0.6f * cloud) ? 0.55f + 0.4f * grain : 0;
}

float specular(Vec3 n, Vec3 light, Vec3 view, float power) {
  const Vec3 half = normalize(light + view);
  return std::pow(std::max(dot(n, half), 0.f), power);
}

Light_pixel shade(Vec3 p, Vec3 ray) {
  const Hit hit = scene(p);
  const Vec3 n = normal_at(p), view = -ray;
  const float ao = occlusion(p, n);
  const float facing = std::max(dot(n, view), 0.f), fresnel = std::pow(1 - facing, 4);
  const float key = std::max(dot(n, key_light), 0.f), fill = std::max(dot(n, fill_light), 0.f);
  switch (hit.material) {
    case Material::mochi: {
      // Jelly lets light through: wrapped diffuse, shadows that stay light, a glow where it is
      // thin; the powder over it is matte and grainy.
      const float shadow = soft_shadow(p, key_light, 10);
      const float wrap = std::max((dot(n, key_light) + 0.5f) / 1.5f, 0.f);
      const float thickness = std::max(-distance(p - n * 0.35f), 0.f);
      const float glow = 0.3f * (1 - smoothstep(0.05f, 0.3f, thickness));
      const float jelly = (0.24f * wrap + glow) * (0.5f + 0.5f * shadow) + 0.06f * fill +
                          0.08f * ao + 0.3f * fresnel * ao;
      const float dust = dust_on_mochi(p, n);
      const float grain = powder_grain(p, n);
      const float powder = (0.7f + 0.3f * grain) *
                           (0.68f * key * (0.35f + 0.65f * shadow) + 0.2f * fill + 0.26f * ao);
      const float gloss = (1 - dust) * (0.8f * specular(n, key_light, view, 120) * shadow +
                                        0.2f * specular(n, fill_light, view, 50));
      return {std::lerp(jelly, powder, dust) + gloss, 0};
    }
    case Material::plate: {
      const float shadow = soft_shadow(p, key_light, 12);
      const float r = std::hypot(p.x, p.z);
      const float rim = smoothstep(plate_radius - 0.35f, plate_radius - 0.15f, r);
      const float red =
          (0.36f + 0.24f * rim) * (0.25f + 0.75f * key * shadow) * (0.45f + 0.55f * ao) +
          0.08f * fill;
      const float shine = 0.85f * specular(n, key_light, view, 60) * shadow + 0.18f * fresnel * ao;
      const float dust = dust_on_plate(p) * (0.45f + 0.55f * shadow);
      if (dust > 0)
        return {dust * (0.4f + 0.6f * key) + shine, 0.1f};
      return {shine, red};
    }
    case Material::pick: {
      // Pale wood with a strip of dark bark along the top, cut away toward the point.
      const float shadow = soft_shadow(p, key_light, 12);
      const float along = dot(p - pick_end, pick_point - pick_end) /
                          dot(pick_point - pick_end, pick_point - pick_end);
      const float bark = n.y > 0.8f && along < 0.6f ? 0.3f : 1;
      return {bark * (0.55f * (0.3f + 0.7f * key * shadow) + 0.15f * ao) +
                  0.3f * specular(n, key_light, view, 30) * shadow,
              0};
    }
    case Material::table: break;
  }
  const float shadow = soft_shadow(p, key_light, 8);
  const float grain = fractal_noise(p.x * 0.35f + 0.1f * p.z, p.z * 7.f, 5, 21);
  const float plank = std::abs(std::fmod(p.z + 20, 2.6f) - 1.3f) < 0.015f ? 0.5f : 1;
  const float wood = (0.07f + 0.1f * grain) * plank;
  return {wood * (0.35f + 0.9f * key * shadow) * (0.4f + 0.6f * ao) + 0.05f * fresnel, 0};
}

const Vec3 eye{0.5f, 4.4f, -5.3f}, target{0.05f, 0.45f, 0.2f};

Light_pixel trace(float x, float y) {
  const Vec3 forward = normalize(target - eye);
  const Vec3 right = normalize(cross({0, 1, 0}, forward)), up = cross(forward, right);
  const float zoom = 1.45f;
  const float u = (2 * x - picture_w) / picture_h, v = (picture_h - 2 * y) / picture_h;
  const Vec3 ray = normalize(forward * zoom + right * u + up * v);
  float t = 0;
  for (int i = 0; i < 200 && t < 60; ++i) {
    const Vec3 p = eye + ray * t;
    const float d = distance(p);
    if (d < 0.0008f * t) {
      // The room beyond the table falls into darkness.
      const float fade = std::exp(-std::max(t - 7, 0.f) * 0.22f);
      const Light_pixel light = shade(p, ray);
      return {light.grey * fade, light.red * fade};
    }
    t += d;
  }
  return {0, 0};
}

} // namespace

Image paint_warabimochi() {
  Light_picture picture(picture_w, picture_h);
  picture.paint([](float x, float y) {
    Light_pixel sum{0, 0};
    for (const float dy : {-0.25f, 0.25f})
      for (const float dx : {-0.25f, 0.25f}) {
        const Light_pixel sample = trace(x + dx, y + dy);
        sum.grey += sample.grey / 4;
        sum.red += sample.red / 4;
      }
    // A soft vignette keeps the eye on the plate.
    const float cx = x / picture_w - 0.5f, cy = y / picture_h - 0.5f;
    const float vignette = 1 - 0.9f * (cx * cx + cy * cy);
    sum.grey *= vignette;
    sum.red *= vignette;
    return sum;
  });
  return picture.to_image();
}
