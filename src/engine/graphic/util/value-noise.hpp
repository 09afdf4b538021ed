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
  static constexpr int octaves = 5;

  Value_noise(int w, int h, Vec offset, real freq, real freq_mul, real amp, real scale);

  // One thread's way through the rows, fastest from top to bottom: the rows of one lattice row
  // of an octave mix its corners across the columns alike, so each octave keeps that mix until
  // a row falls into another lattice row.
  class Rows {
  public:
    explicit Rows(const Value_noise& noise) : noise(noise) {}

    // The w grey indices of row y.
    void row(int y, Pal8* out);

  private:
    // Across the columns, the mix of the top corners and of the bottom ones of a lattice row.
    struct Lattice_row {
      std::uint32_t line = 0; // times the y prime
      bool known = false;
      std::vector<real> top, bottom;
    };

    const Value_noise& noise;
    std::array<Lattice_row, octaves> lattice_rows;
    std::array<std::vector<real>, 4> corners; // per slot: top left, top right, bottom left, right
    std::vector<Pal8> greys;

    void mix_columns(int octave, Lattice_row& lattice_row);
    void mix_columns_avx2(int octave, Lattice_row& lattice_row);
  };

private:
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
};

// Fills `img` with the noise above, its rows split over the threads.
void value_noise(Image& img, Vec offset, real freq, real freq_mul, real amp, real scale);
