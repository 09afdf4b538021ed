#include "engine/graphic/util/value-noise.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr int octaves = 5;
constexpr std::uint32_t x_prime = 125'245, y_prime = 142'124;

// The lattice line at or below v, wrapped to 32 bits like the products made from it; 0 for NaN.
std::uint32_t lattice_line(real v) {
  constexpr real limit = 0x1p62f;
  if (std::isnan(v))
    return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::clamp(v, -limit, limit)));
}

// The value of a lattice point, in [-amp, amp).
real lattice_value(std::uint32_t key, real amp) {
  const auto k = static_cast<std::int32_t>(key + 124'534u);
  return (static_cast<real>(std::abs(k % 10'000)) / 5000 - 1) * amp;
}

// 0 at 0 and 1 at 1, flat at both ends.
real ease(real t) { return (1 - std::cos(t * std::numbers::pi_v<real>)) / 2; }

real noise_at(real x, real y, real amp) {
  const real fx = std::floor(x), fy = std::floor(y);
  const std::uint32_t a = lattice_line(fx) * x_prime, b = lattice_line(fy) * y_prime;
  const real cx = ease(x - fx), cy = ease(y - fy);
  const real top =
      lattice_value(a ^ b, amp) * (1 - cx) + lattice_value((a + x_prime) ^ b, amp) * cx;
  const real bottom = lattice_value(a ^ (b + y_prime), amp) * (1 - cx) +
                      lattice_value((a + x_prime) ^ (b + y_prime), amp) * cx;
  return top * (1 - cy) + bottom * cy;
}

} // namespace

void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale) {
  std::array<real, octaves> frequencies;
  const auto shorter_side = static_cast<real>(std::min(img.w, img.h));
  for (real& f : frequencies) {
    f = freq / shorter_side;
    freq *= freq_mul;
  }
  const int w = img.w, h = img.h;
#pragma omp parallel for collapse(2) schedule(static)
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const real u = static_cast<real>(x) / scale + offset.x;
      const real v = static_cast<real>(y) / scale + offset.y;
      real sum = 0;
      for (const real f : frequencies)
        sum += noise_at(u * f, v * f, amp);
      img(x, y) = Pal8::from_real((sum + 1) * 0.5f);
    }
}
