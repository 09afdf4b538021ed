// Flat wave fields the size of the frame, one cell a pixel: one struck by a random drop every
// frame, one by five random line strokes every 30 frames. Both start still every 1200 frames.
#include "game/bgp/pattern-kit.hpp"
#include "game/bgp/wave-grid.hpp"

namespace bgp {
namespace {

void prepare(Wave_grid& grid, cr<Image> dst, int frame) {
  grid.fit(dst.w, dst.h);
  if (frame % 1200 == 0)
    grid.clear();
}

void bgp_rain_waves(Image& dst, int frame) {
  static Pattern_state<Wave_grid> state;
  Wave_grid& grid = state.get([] { return Wave_grid(0.6f); });
  prepare(grid, dst, frame);
  const real drop = rndr_fast() * 15 - 7.5f;
  grid.cells[patterns_minstd() % grid.cells.size()].height += drop;
  if (frame % 2 == 0)
    wave_step(grid);
  draw_waves(dst, grid);
}

// A vertical or horizontal line of up to 300 cells set to one height; starts up to 300 cells
// before the grid, and the cells outside are skipped.
void stroke(Wave_grid& grid) {
  const std::uint32_t q = rndu_fast();
  const real r1 = rndr_fast(), r2 = rndr_fast(), r3 = rndr_fast();
  const std::uint32_t n = patterns_minstd() % 301;
  const auto w = static_cast<real>(grid.width), h = static_cast<real>(grid.height);
  const real y0 = r1 * (h + 300) - 300, x0 = r2 * (w + 300) - 300;
  const real m = r3 * 3.5f - 1.75f;
  const bool vertical = q % 2 == 1;
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto along = static_cast<real>(i);
    const auto column = static_cast<std::int64_t>(vertical ? x0 : along + x0);
    const auto row = static_cast<std::int64_t>(vertical ? along + y0 : y0);
    if (column >= 0 && column < grid.width && row >= 0 && row < grid.height)
      grid.cells[static_cast<std::size_t>(row * grid.width + column)].height = m;
  }
}

void bgp_line_waves(Image& dst, int frame) {
  static Pattern_state<Wave_grid> state;
  Wave_grid& grid = state.get([] { return Wave_grid(2); });
  prepare(grid, dst, frame);
  if (frame % 30 == 0)
    for (int i = 0; i < 5; ++i)
      stroke(grid);
  wave_step(grid);
  draw_waves(dst, grid);
}

RYX_BGP_FUNCTION(bgp_rain_waves);
RYX_BGP_FUNCTION(bgp_line_waves);

} // namespace
} // namespace bgp
