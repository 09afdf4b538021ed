/*
 * Steps a field of cells, each with a height and a velocity, and turns the heights into grey
 * pixels. A step has two phases: worker threads first derive new velocities from the old heights,
 * then one thread adds the velocities to the heights. The grid must be fitted to the image before
 * it is drawn.
 */
#include "game/bgp/wave-grid.hpp"

#include <algorithm>

#include "engine/graphic/util/threads.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

constexpr real diagonal_weight = 0.70710677f;

// The new velocity of cell c of row `mid`, the rows above and below already clamped.
real pulled(const Wave_cell* up, const Wave_cell* mid, const Wave_cell* down, std::int64_t left,
            std::int64_t c, std::int64_t right, real factor) {
  // The weights add up to 0.125 (4 * 0.707 + 4), about 0.854, so even a uniform field is pulled
  // toward zero: at height 1 and factor 0.6 each velocity changes by about -0.088.
  const real diagonal =
      (up[left].height + up[right].height) + (down[left].height + down[right].height);
  const real edge = (up[c].height + down[c].height) + (mid[left].height + mid[right].height);
  return mid[c].velocity + (0.125f * (diagonal_weight * diagonal + edge) - mid[c].height) * factor;
}

} // namespace

void Wave_grid::fit(std::int64_t columns, std::int64_t rows) {
  width = columns;
  height = rows;
  // Cells keep their index, not their place, so a new width moves old waves to other columns.
  cells.resize(static_cast<std::size_t>(columns * rows));
}

void Wave_grid::clear() { std::ranges::fill(cells, Wave_cell{}); }

void wave_step(Wave_grid& grid) {
  const std::int64_t w = grid.width, h = grid.height;
  if (w <= 0 || h <= 0 || grid.cells.size() < static_cast<std::size_t>(w * h))
    return;
  Wave_cell* cells = grid.cells.data();
  const real factor = grid.factor;
  // Velocities only: every worker reads heights, which nobody writes here.
#pragma omp parallel for schedule(static) if (w * h > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (std::int64_t r = 0; r < h; ++r) {
    const Wave_cell* up = cells + std::max<std::int64_t>(r - 1, 0) * w;
    Wave_cell* mid = cells + r * w;
    const Wave_cell* down = cells + std::min(r + 1, h - 1) * w;
    // In a one-column grid the right neighbour is the cell itself.
    mid[0].velocity = pulled(up, mid, down, 0, 0, std::min<std::int64_t>(1, w - 1), factor);
    for (std::int64_t c = 1; c < w - 1; ++c)
      mid[c].velocity = pulled(up, mid, down, c - 1, c, c + 1, factor);
    if (w > 1)
      mid[w - 1].velocity = pulled(up, mid, down, w - 2, w - 1, w - 1, factor);
  }
  // Heights wait until every velocity is done, or later cells would mix old and new neighbours.
  for (Wave_cell& cell : std::span(cells, static_cast<std::size_t>(w * h)))
    cell.height += cell.velocity;
}

void draw_waves(Image& dst, const Wave_grid& grid) {
  if (grid.cells.size() < static_cast<std::size_t>(dst.size))
    return;
  const int w = dst.w;
  fill_rows(dst, [&](int y, Pal8* row) {
    const Wave_cell* cells = grid.cells.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x)
      row[x] = grey((std::min(std::max(cells[x].height, -1.f), 1.f) + 1) * 0.5f);
  });
}

} // namespace bgp
