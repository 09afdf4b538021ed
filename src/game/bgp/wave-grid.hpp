// A damped wave field on a grid of cells: each cell's height is pulled toward a weighted mean of
// its eight neighbours. The water of the wave backgrounds, in 3D and as a flat picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphic/image/image.hpp"

namespace bgp {

struct Wave_cell {
  real height = 0;
  real velocity = 0;
};

struct Wave_grid {
  explicit Wave_grid(real factor) : factor(factor) {}

  std::vector<Wave_cell> cells; // row by row
  std::int64_t width = 0;       // columns
  std::int64_t height = 0;      // rows
  real factor = 0;              // how hard a cell is pulled

  // Sets the sides and resizes the cells to width x height: new cells are still, and a smaller
  // grid keeps the first cells.
  void fit(std::int64_t columns, std::int64_t rows);
  // Every cell still and flat.
  void clear();
};

// One step: every velocity gains (0.125 (k (diagonal heights) + (edge heights)) - height) factor,
// k = 0.70710677, with neighbours beyond the border taken from the border; then every height
// gains its velocity.
void wave_step(Wave_grid& grid);

// Pixel i of dst, the grid's size, becomes grey((clamp(height_i, -1, 1) + 1) / 2).
void draw_waves(Image& dst, const Wave_grid& grid);

} // namespace bgp
