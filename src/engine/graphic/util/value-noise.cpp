#include "engine/graphic/util/value-noise.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphic/util/threads.hpp"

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

// Where one coordinate of an octave falls: its lattice line times the axis prime, and the eased
// fraction past it.
struct Lattice_axis {
  std::uint32_t line;
  real weight;

  Lattice_axis(real at, std::uint32_t prime) {
    const real below = std::floor(at);
    line = lattice_line(below) * prime;
    weight = ease(at - below);
  }
};

// The four corner values of the lattice cell a row is in, kept while the columns stay in it.
struct Lattice_cell {
  std::uint32_t column_line = 0;
  bool known = false;
  real top_left = 0, top_right = 0, bottom_left = 0, bottom_right = 0;

  // Stepping one cell to the right keeps the right corners as the new left ones.
  void enter(std::uint32_t a, std::uint32_t b, real amp) {
    if (known && a == column_line)
      return;
    if (known && a == column_line + x_prime) {
      top_left = top_right;
      bottom_left = bottom_right;
    } else {
      top_left = lattice_value(a ^ b, amp);
      bottom_left = lattice_value(a ^ (b + y_prime), amp);
    }
    known = true;
    column_line = a;
    top_right = lattice_value((a + x_prime) ^ b, amp);
    bottom_right = lattice_value((a + x_prime) ^ (b + y_prime), amp);
  }

  real mix(real cx, real cy) const {
    const real top = top_left * (1 - cx) + top_right * cx;
    const real bottom = bottom_left * (1 - cx) + bottom_right * cx;
    return top * (1 - cy) + bottom * cy;
  }
};

} // namespace

// u depends on the column only and v on the row only, so both axes of every octave are placed
// once per column and once per row, and the corner values once per lattice cell of a row.
void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale) {
  std::array<real, octaves> frequencies;
  const auto shorter_side = static_cast<real>(std::min(img.w, img.h));
  for (real& f : frequencies) {
    f = freq / shorter_side;
    freq *= freq_mul;
  }
  const int w = img.w, h = img.h;
  std::vector<Lattice_axis> columns;
  columns.reserve(std::size_t{octaves} * w);
  for (const real f : frequencies)
    for (int x = 0; x < w; ++x)
      columns.emplace_back((static_cast<real>(x) / scale + offset.x) * f, x_prime);
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y) {
    static thread_local std::vector<real> sums;
    sums.assign(w, 0);
    const real v = static_cast<real>(y) / scale + offset.y;
    for (int k = 0; k < octaves; ++k) {
      const Lattice_axis row(v * frequencies[k], y_prime);
      const Lattice_axis* column = &columns[std::size_t{1} * k * w];
      Lattice_cell cell;
      for (int x = 0; x < w; ++x) {
        cell.enter(column[x].line, row.line, amp);
        sums[x] += cell.mix(column[x].weight, row.weight);
      }
    }
    Pal8* out = img.row(y);
    for (int x = 0; x < w; ++x)
      out[x] = Pal8::from_real((sums[x] + 1) * 0.5f);
  }
}
