// Hitbox circles side by side (centre x, centre y and radius in three arrays), so that one
// circle's test against a run of others is one vectorisable pass with circles_overlap's arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/entity/collision.hpp"

struct Circles {
  std::vector<real> x, y, r;

  void resize(std::size_t count) {
    x.resize(count);
    y.resize(count);
    r.resize(count);
  }
  void set(std::size_t i, cr<Collision_candidate> candidate) {
    x[i] = candidate.centre.x;
    y[i] = candidate.centre.y;
    r[i] = candidate.radius;
  }
  // Circles i and j overlap, as circles_overlap(i, j) decides.
  bool overlap(std::size_t i, std::size_t j) const {
    const real dx = x[j] - x[i], dy = y[j] - y[i], reach = r[i] + r[j];
    return reach * reach > dx * dx + dy * dy;
  }
};

// hit(j) for every j in (i, last), in increasing order, whose circle overlaps circle i as
// circles_overlap(i, j) decides.
template <class Hit>
void for_each_overlap(cr<Circles> circles, std::size_t i, std::size_t last, Hit hit) {
  constexpr std::size_t block = 64;
  const real* const x = circles.x.data();
  const real* const y = circles.y.data();
  const real* const r = circles.r.data();
  const real xi = x[i], yi = y[i], ri = r[i];
  for (std::size_t first = i + 1; first < last; first += block) {
    const std::size_t count = std::min(block, last - first);
    std::int32_t overlaps[block];
#pragma omp simd
    for (std::size_t k = 0; k < count; ++k) {
      const real dx = x[first + k] - xi, dy = y[first + k] - yi, reach = ri + r[first + k];
      overlaps[k] = reach * reach > dx * dx + dy * dy;
    }
    for (std::size_t k = 0; k < count; ++k)
      if (overlaps[k])
        hit(first + k);
  }
}
