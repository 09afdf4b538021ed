// A small artificial life: cells on a grid whose eight genes decide whether they eat or kill
// their neighbours, walk, breed and mutate. One generation a drawn frame, one pixel a cell.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

struct Cell {
  // The bits of `genes`.
  static constexpr std::uint8_t eat = 1 << 0; // attacks the first living neighbour
  static constexpr std::uint8_t killer = 1 << 1;
  static constexpr std::uint8_t breed_slow = 1 << 2;   // with probability 0.02
  static constexpr std::uint8_t breed_fast = 1 << 3;   // 0.05
  static constexpr std::uint8_t mutate_rare = 1 << 4;  // a child mutates with probability 0.2
  static constexpr std::uint8_t mutate_often = 1 << 5; // 0.5
  static constexpr std::uint8_t walk = 1 << 6;
  static constexpr std::uint8_t walk_diagonal = 1 << 7;

  std::uint8_t alive = 0; // a killed cell only clears this byte
  std::uint8_t stepped = 0;
  Pal8 colour;
  std::uint8_t genes = 0;
};
static_assert(sizeof(Cell) == 4);

struct Cell_world {
  int width = 0, height = 0; // cells
  int seed_min = 0, seed_range = 0;
  std::vector<Cell> cells; // row by row

  Cell_world(int width, int height, int seed_min, int seed_range);

  bool contains(int col, int row) const {
    return col >= 0 && col < width && row >= 0 && row < height;
  }
  Cell& at(int col, int row) { return cells[std::size_t{1} * row * width + col]; }
  const Cell& at(int col, int row) const { return cells[std::size_t{1} * row * width + col]; }
};

// Empties the world and seeds seed_min + (rndu_fast mod seed_range) random cells;
// a world without cells gets none.
void cell_world_reset(Cell_world& world);
// One generation: every living cell takes its turn, row by row; a cell that moves or is born
// ahead of the scan takes another there.
void cell_generation(Cell_world& world);
// The turn of the living cell at (col, row).
void cell_step(Cell_world& world, int col, int row);
// Up-left, up, up-right, left, right, down-left, down, down-right; null when none lives.
Cell* first_alive_neighbour(Cell_world& world, int col, int row);
// Each living cell as a block of 2^shift x 2^shift pixels on black, clipped to the image.
void draw_cells(const Cell_world& world, Image& dst, int shift);

} // namespace bgp
