/*
 * Derives repeatable random values from integer mixing. Rng steps through a sequence, while the
 * noise functions keep no state: hash picks a gradient for each lattice corner, gradient_noise
 * blends the four corners round a point, and fractal_noise sums octaves of that.
 */
#include "devkit/noise.hpp"

#include <algorithm>
#include <cmath>

std::uint64_t Rng::next() {
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

namespace {

std::uint32_t hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x27D4EB2Du ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  return h ^ (h >> 15);
}

// The dot product of the corner's gradient (one of eight directions) with the offset.
float corner(int x, int y, float dx, float dy, std::uint32_t seed) {
  static constexpr float d = 0.70710678f;
  static constexpr float gradients[8][2]{{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                         {d, d}, {-d, d}, {d, -d}, {-d, -d}};
  // The low three bits choose one of the eight directions.
  const float* g = gradients[hash(x, y, seed) & 7];
  return g[0] * dx + g[1] * dy;
}

// The slope is 0 at both 0 and 1, so neighbouring cells meet without a crease.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

} // namespace

float hash01(int x, int y, std::uint32_t seed) {
  // The 24 bits left fit a float exactly, so the result stays below 1.
  return static_cast<float>(hash(x, y, seed) >> 8) / 16'777'216.f;
}

float gradient_noise(float x, float y, std::uint32_t seed) {
  // Rounding down keeps offsets in range for negatives: -0.25 lies in cell -1 at 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float dx = x - fx, dy = y - fy;
  const float top =
      std::lerp(corner(ix, iy, dx, dy, seed), corner(ix + 1, iy, dx - 1, dy, seed), fade(dx));
  const float bottom = std::lerp(corner(ix, iy + 1, dx, dy - 1, seed),
                                 corner(ix + 1, iy + 1, dx - 1, dy - 1, seed), fade(dx));
  return std::lerp(top, bottom, fade(dy));
}

float fractal_noise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, amplitude = 0.5f, frequency = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += amplitude * gradient_noise(x * frequency, y * frequency, seed + octave * 101);
    amplitude *= 0.5f;
    // Gradient noise is 0 at whole coordinates, so exact doubling would give 0.5 at each of them.
    frequency *= 2.03f;
  }
  return std::clamp(0.5f + sum, 0.f, 1.f);
}
