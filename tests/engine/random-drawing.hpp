// Random pictures, sprites, tables and positions for the tests that hold fast drawing loops
// against plain ones, and the settings of the AVX2 loops that the processor allows.
#pragma once

#include <random>

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/sprite/sprite.hpp"
#include "engine/graphic/util/simd.hpp"

class Random_drawing {
public:
  explicit Random_drawing(std::uint32_t seed) : engine(seed) {}

  int below(int n) { return std::uniform_int_distribution(0, n - 1)(engine); }
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }

  Image picture(int w, int h) {
    Image image(w, h);
    for (Pal8& p : image)
      p = below(256);
    return image;
  }

  Sprite sprite(int w, int h) { return {picture(w, h), picture(w, h)}; }

  void fill(Color_table& table, std::size_t size) {
    table.resize(size);
    for (std::uint8_t& entry : table)
      entry = static_cast<std::uint8_t>(below(256));
  }

  // A position for a w × h picture on a dst_w × dst_h one. The first nine of every run straddle
  // each edge and corner (and the middle); the rest lie anywhere from just outside the left or top
  // edge to just outside the right or bottom edge, with a fraction.
  Vec position(int w, int h, int dst_w, int dst_h) {
    const auto coordinate = [&](int side, int dst_side, int place) {
      const real fraction = static_cast<real>(below(4)) / 4;
      switch (place) {
        case 0: return static_cast<real>(-side / 2) - fraction;
        case 1: return static_cast<real>(dst_side - side / 2) + fraction;
        case 2: return static_cast<real>(dst_side / 2) + fraction;
        default: return static_cast<real>(between(-side - 2, dst_side + 2)) + fraction;
      }
    };
    const int place = placed++;
    if (place < 9)
      return {coordinate(w, dst_w, place % 3), coordinate(h, dst_h, place / 3)};
    return {coordinate(w, dst_w, 3), coordinate(h, dst_h, 3)};
  }

  // Starts the edge placements again.
  void new_run() { placed = 0; }

private:
  std::mt19937 engine;
  int placed = 0;
};

// Both settings of the AVX2 loops that the processor allows.
inline std::vector<bool> avx2_settings() {
  if (graphic::avx2_loops)
    return {true, false};
  return {false};
}
