// Seeded randomness for painted pictures: a small generator and gradient noise, both pure
// integer and float arithmetic, so a seed gives the same picture on every build.
#pragma once

#include <cstdint>

// splitmix64
class Rng {
public:
  explicit Rng(std::uint64_t seed) : _state(seed) {}

  std::uint64_t next();
  float uniform() { return static_cast<float>(next() >> 40) / 16'777'216.f; } // [0, 1)
  float range(float min, float max) { return min + (max - min) * uniform(); }

private:
  std::uint64_t _state;
};

// A value in [0, 1) for every lattice point and seed.
float hash01(int x, int y, std::uint32_t seed);

// Gradient noise with about unit features, roughly in [-0.7, 0.7].
float gradient_noise(float x, float y, std::uint32_t seed);

// Octaves of gradient noise, each twice as fine and half as strong, scaled into about [0, 1].
float fractal_noise(float x, float y, int octaves, std::uint32_t seed);
