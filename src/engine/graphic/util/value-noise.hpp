// Smooth lattice noise over a whole image, for light-like clouds in the backgrounds.
#pragma once

#include <array>
#include <vector>

#include "engine/graphic/image/image.hpp"

// Five octaves of value noise as grey indices, row by row. Octave k has the frequency
// freq * freq_mul^k per the shorter side of a w × h image, and every octave adds at most ±amp
// around mid-grey. Pixel (x, y) samples the lattice at (x / scale + offset.x, y / scale +
// offset.y). Made once per picture; its rows may be drawn on any threads.
class Value_noise {
public:
  Value_noise(int w, int h, Vec offset, real freq, real freq_mul, real amp, real scale);

  // The w grey indices of row y.
  void row(int y, Pal8* out) const;

private:
  static constexpr int octaves = 5;

  // The columns of one octave. Neighbouring columns in one lattice cell share a slot, and the
  // slots are numbered from left to right, so a column's slot is at most one past its left
  // neighbour's.
  struct Columns {
    std::vector<std::uint32_t> slot_lines; // per slot, its left lattice line times the x prime
    std::vector<int> slots;                // per column
    std::vector<real> weights, rests;      // per column: the eased fraction past the line, 1 − it
  };

  int w;
  real amp, scale, offset_y;
  std::array<real, octaves> frequencies;
  std::array<Columns, octaves> columns;

  void sum_octaves(int y, real* sums) const;
  void sum_octaves_avx2(int y, real* sums) const;
};

// Fills `img` with the noise above, its rows split over the threads.
void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale);
