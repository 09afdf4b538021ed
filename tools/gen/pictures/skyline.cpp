// A city skyline at night: a sky glowing red over the city with a moon and stars, three rows of
// towers, hazier with distance, their windows lit floor by floor, red lights on the roofs, and
// a river that mirrors it all in broken streaks.
#include <algorithm>
#include <cmath>

#include "devkit/light-picture.hpp"
#include "devkit/noise.hpp"
#include "paintings.hpp"

namespace {

constexpr float horizon = 300;   // where the towers stand on the river bank
constexpr float water_top = 306; // the quay lies between the two

enum class Roof { flat, stepped, spire, antenna, slant };

struct Tower {
  float left, right, top;
  Roof roof;
  float window_w, window_h, cell_w, cell_h; // lit windows in a grid of cells
  float lit_share;
  std::uint32_t seed;
};

struct Row {
  std::vector<Tower> towers;
  float body;       // grey of the walls
  float haze;       // how much of the sky's glow lies over them
  float brightness; // of the windows
};

Row make_row(Rng& rng, float min_h, float max_h, float min_w, float max_w, float gap, float body,
             float haze, float brightness, float window_scale) {
  Row row{{}, body, haze, brightness};
  for (float x = -20; x < picture_w + 20;) {
    const float w = rng.range(min_w, max_w);
    const float h = std::pow(rng.uniform(), 1.6f) * (max_h - min_h) + min_h;
    const float pick = rng.uniform();
    const Roof roof = pick < 0.45f   ? Roof::flat
                      : pick < 0.65f ? Roof::stepped
                      : pick < 0.75f ? Roof::spire
                      : pick < 0.9f  ? Roof::antenna
                                     : Roof::slant;
    // Windows in a grid, in bands along the floors, or in tall slits.
    const float kind = rng.uniform(), cell_w = window_scale * (rng.uniform() < 0.5f ? 4 : 5);
    const float cell_h = window_scale * (rng.uniform() < 0.5f ? 4 : 5);
    const float window_w = kind < 0.2f ? cell_w : window_scale * 2;
    const float window_h = kind > 0.85f ? cell_h : window_scale * 2;
    row.towers.push_back({x, x + w, horizon - h, roof, window_w, window_h, cell_w, cell_h,
                          rng.range(0.08f, 0.4f), static_cast<std::uint32_t>(rng.next())});
    x += w + rng.range(-gap, gap);
  }
  return row;
}

// The top edge of the tower at column x, or none when x misses it.
float top_at(cr<Tower> t, float x) {
  if (x < t.left || x >= t.right)
    return horizon + 1;
  const float w = t.right - t.left, mid = (t.left + t.right) / 2;
  switch (t.roof) {
    case Roof::flat: return t.top;
    case Roof::stepped: return std::abs(x - mid) < w * 0.3f ? t.top - 8 : t.top;
    case Roof::spire:
      return std::abs(x - mid) < 1.5f ? t.top - w * 1.2f
                                      : t.top - std::max(0.f, w * 0.3f - std::abs(x - mid));
    case Roof::antenna: return std::abs(x - (t.left + w * 0.3f)) < 0.8f ? t.top - 22 : t.top;
    case Roof::slant: return t.top + (x - t.left) / w * 14;
  }
  return t.top;
}

// The light of a window at (x, y) of the tower: lit windows vary per floor and per cell, and a
// few floors are lit red.
float window_light(cr<Tower> t, float x, float y, float& redness) {
  const float fx = (x - t.left - 3) / t.cell_w, fy = (y - t.top - 5) / t.cell_h;
  if (fx < 0 || fy < 0 || x > t.right - 3)
    return 0;
  const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
  if ((fx - cx) * t.cell_w >= t.window_w || (fy - cy) * t.cell_h >= t.window_h)
    return 0;
  const float brightness = 0.55f + 0.45f * hash01(cx, cy, t.seed + 3);
  if (hash01(1, cy, t.seed + 2) < 0.05f) {
    redness = 1;
    return brightness;
  }
  const float floor_on = hash01(0, cy, t.seed) < 0.15f ? 0.f : 1.f; // dark floors
  return hash01(cx, cy, t.seed + 1) < t.lit_share * floor_on * 1.6f ? brightness : 0;
}

struct City {
  std::vector<Row> rows;    // far to near
  std::vector<Star> lights; // the red lights on the roofs
};

// Whether a tower of a row nearer than `row` covers the point.
bool hidden_by_nearer(cr<std::vector<Row>> rows, std::size_t row, float x, float y) {
  for (std::size_t nearer = row + 1; nearer < rows.size(); ++nearer)
    for (cr<Tower> t : rows[nearer].towers)
      if (x >= t.left && x < t.right && y >= top_at(t, x))
        return true;
  return false;
}

City make_city() {
  Rng rng(2024);
  City city;
  city.rows.push_back(make_row(rng, 30, 100, 12, 30, 3, 0.12f, 0.6f, 0.35f, 1));
  city.rows.push_back(make_row(rng, 45, 175, 18, 44, 10, 0.06f, 0.3f, 0.6f, 1));
  city.rows.push_back(make_row(rng, 30, 215, 24, 60, 26, 0.02f, 0.08f, 0.95f, 1.5f));
  for (std::size_t row = 0; row < city.rows.size(); ++row)
    for (cr<Tower> t : city.rows[row].towers)
      if (t.top < horizon - 110 || t.roof == Roof::antenna || t.roof == Roof::spire) {
        const float x =
            t.roof == Roof::antenna ? t.left + (t.right - t.left) * 0.3f : (t.left + t.right) / 2;
        const float y = top_at(t, x) - 1;
        if (!hidden_by_nearer(city.rows, row, x, y))
          city.lights.push_back({x + 0.5f, y, 0.9f, 1.1f, 1, 0});
      }
  return city;
}

// Dark at the top, a red glow of the city above the towers, thin clouds lit from below.
Light_pixel sky(float x, float y) {
  const float height = std::clamp((horizon - y) / horizon, 0.f, 1.f);
  const float glow = std::pow(1 - height, 3.f);
  const float clouds = smoothstep(0.5f, 0.85f, fractal_noise(x / 190, y / 38, 5, 31)) *
                       smoothstep(0.1f, 0.5f, height) * (1 - smoothstep(0.8f, 1.f, height));
  Light_pixel light{0.025f + 0.06f * glow + 0.05f * clouds * (0.5f + glow),
                    0.32f * glow + 0.14f * clouds * (0.3f + glow)};
  // The moon, with a halo and darker seas.
  const float moon = std::hypot(x - 402, y - 68);
  if (moon < 19) {
    const float seas = smoothstep(0.45f, 0.7f, fractal_noise(x / 9, y / 9, 3, 5));
    light = {0.92f - 0.22f * seas - 0.15f * smoothstep(14, 19, moon), 0};
  } else {
    light.grey += 0.22f * std::exp(-(moon - 19) / 16);
  }
  return light;
}

Light_pixel city_at(cr<City> city, float x, float y, bool& covered) {
  covered = false;
  Light_pixel light{};
  for (cr<Row> row : city.rows)
    for (cr<Tower> t : row.towers) {
      if (y < top_at(t, x) || x < t.left || x >= t.right)
        continue;
      covered = true;
      float redness = 0;
      const float window = y > t.top + 1 ? window_light(t, x, y, redness) : 0;
      const float edge = x - t.left < 1.2f ? 0.025f : 0; // a thin lit edge on the left
      const float glow =
          row.haze * 0.35f * std::pow(1 - std::clamp((horizon - y) / 220, 0.f, 1.f), 2.f);
      light = {row.body + edge + 0.05f * glow + window * row.brightness * (1 - redness),
               glow + window * row.brightness * redness};
    }
  return light;
}

} // namespace

Image paint_skyline() {
  const City city = make_city();
  Light_picture picture(picture_w, picture_h);
  picture.paint([&](float x, float y) {
    bool covered = false;
    if (y < horizon) {
      const Light_pixel building = city_at(city, x, y, covered);
      return covered ? building : sky(x, y);
    }
    if (y < water_top)
      return Light_pixel{y < horizon + 1 ? 0.1f : 0.03f, 0};
    // The river: the picture above mirrored in the bank, broken into long ripples that widen
    // toward the viewer, darker and streaked.
    const float depth = (y - water_top) / (picture_h - water_top);
    const float ripple = gradient_noise(x / (30 + 60 * depth), y / (0.9f + 1.5f * depth), 41);
    const float mirrored = 2 * water_top - y - 6 + 7 * ripple * (0.4f + depth);
    const float sway = 3 * ripple * (0.3f + depth);
    Light_pixel above = city_at(city, x + sway, std::min(mirrored, water_top - 1), covered);
    if (!covered)
      above = sky(x + sway, mirrored);
    const float streak = smoothstep(-0.2f, 0.4f, gradient_noise(x / 120, y / 1.1f, 43));
    const float keep = (0.3f + 0.35f * streak) * (1 - 0.45f * depth);
    return Light_pixel{0.012f + above.grey * keep, above.red * keep};
  });
  Rng rng(77);
  for (int i = 0; i < 260; ++i) {
    const float y = std::pow(rng.uniform(), 1.5f) * (horizon - 60), x = rng.range(0, picture_w);
    const Star star{x,
                    y,
                    rng.range(0.15f, 0.9f) * (1 - y / horizon),
                    rng.range(0.35f, 0.7f),
                    rng.uniform() < 0.1f ? 0.6f : 0,
                    0};
    bool behind_a_tower = false;
    city_at(city, x, y, behind_a_tower);
    if (!behind_a_tower && std::hypot(x - 402, y - 68) > 30)
      picture.add(star);
  }
  // Lamps along the quay, each with a long broken streak on the water.
  for (float x = 7; x < picture_w; x += 23) {
    picture.add({x, horizon + 2, 0.8f, 0.7f, 0, 0});
    for (float y = water_top + 2; y < picture_h; y += 2.5f) {
      const float fade = 1 - (y - water_top) / (picture_h - water_top);
      const float wobble = 2.5f * gradient_noise(x / 7, y / 3, 44);
      if (hash01(static_cast<int>(x), static_cast<int>(y), 45) < 0.7f)
        picture.add({x + wobble, y, 0.35f * fade, 0.6f, 0, 0});
    }
  }
  for (cr<Star> light : city.lights) {
    picture.add(light);
    Star reflection = light;
    reflection.y = 2 * water_top - light.y - 6;
    reflection.brightness *= 0.45f;
    if (reflection.y < picture_h)
      picture.add(reflection);
  }
  return picture.to_image();
}
