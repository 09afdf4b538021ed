// Patterns that tile the frame: grids of cells pulsing on fixed phases, and a page of random
// 3 x 3 glyphs that changes every 200 frame numbers.
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/threads.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

struct Fading_grid {
  int side;         // of a cell, in pixels
  bool grey_or_red; // a flag value per cell chooses the ramp; else all red
  std::uint32_t phase_per_frame;
};

// The colour of a cell at phase p mod 1000: a triangle wave up the ramp and down again.
using Phase_colours = std::array<Pal8, 1000>;

Phase_colours phase_colours(Pal8 (*ramp)(real)) {
  Phase_colours colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const real p = static_cast<real>(i) / 1000;
    colours[i] = ramp(2 * std::min(p, 1 - p));
  }
  return colours;
}

// The values of the grids' generator from its fixed start, at least `count` of them: the same on
// every call, so they are drawn once and kept (main thread only).
cr<std::vector<std::uint32_t>> fixed_values(std::size_t count) {
  static Xorshift128 generator = Xorshift128::from_xyzw(10'927, 56'026, 48'815, 9'297);
  static std::vector<std::uint32_t> values;
  while (values.size() < count)
    values.push_back(generator.next());
  return values;
}

// Every cell keeps its ramp and phase: the generator restarts for each call and gives the cells'
// values row by row (a flag, then a phase, or only a phase). Pixels right of or below the last
// whole cell are left alone.
void draw_fading_grid(Image& dst, int frame, cr<Fading_grid> grid) {
  const int cols = dst.w / grid.side, rows = dst.h / grid.side;
  const int per_cell = grid.grey_or_red ? 2 : 1;
  const std::uint32_t* values =
      fixed_values(std::size_t{1} * cols * rows * static_cast<std::size_t>(per_cell)).data();
  const std::uint32_t base = grid.phase_per_frame * static_cast<std::uint32_t>(frame);
  static const Phase_colours greys = phase_colours(grey), reds = phase_colours(red);
  const int side = grid.side, covered_rows = rows * side;
#pragma omp parallel for schedule(static) if (dst.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < covered_rows; ++y) {
    const std::uint32_t* cell = values + std::ptrdiff_t{1} * (y / side) * cols * per_cell;
    Pal8* out = dst.row(y);
    for (int c = 0; c < cols; ++c, out += side, cell += per_cell) {
      const bool is_red = !grid.grey_or_red || (cell[0] & 1) != 0;
      const Pal8 colour = (is_red ? reds : greys)[(base + cell[per_cell - 1]) % 1000];
      std::fill_n(out, side, colour);
    }
  }
}

void bgp_fading_grid(Image& dst, int frame) { draw_fading_grid(dst, frame, {32, true, 4}); }

void bgp_fading_grid_dithered(Image& dst, int frame) {
  draw_fading_grid(dst, frame, {16, true, 1});
  dither_1bit(dst);
}

void bgp_fading_grid_red(Image& dst, int frame) { draw_fading_grid(dst, frame, {16, false, 2}); }

void bgp_fading_grid_red_small(Image& dst, int frame) {
  draw_fading_grid(dst, frame, {1, false, 12});
}

// 34 rows of 64 glyph cells of 8 x 12 pixels, each a 4 x 6 grid of 2 x 2 blocks of which the
// middle 3 x 3 may be lit; every eighth cell of a row stays blank.
void bgp_pixel_font(Image& dst, int frame) {
  constexpr int cell_w = 8, cell_h = 12, block = 2;
  auto s = static_cast<std::uint32_t>(frame / 200);
  for (int r = 0; r < 34; ++r)
    for (int k = 0; k < 64; ++k) {
      std::array<std::array<bool, 4>, 6> lit{}; // [block row][block column]
      if (k % 8 != 7)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) {
            const auto salt = static_cast<std::uint32_t>(r + k + 4 + i + j);
            lit[3 + i][1 + j] = s * salt % 1000 > 500;
            s = s * 8'253'729u + 2'396'403u;
          }
      for (int y = 0; y < cell_h; ++y)
        for (int x = 0; x < cell_w; ++x)
          if (dst.contains(cell_w * k + x, cell_h * r + y))
            dst(cell_w * k + x, cell_h * r + y) = lit[y / block][x / block] ? 111 : 0;
    }
}

RYX_BGP_FUNCTION(bgp_fading_grid);
RYX_BGP_FUNCTION(bgp_fading_grid_dithered);
RYX_BGP_FUNCTION(bgp_fading_grid_red);
RYX_BGP_FUNCTION(bgp_fading_grid_red_small);
RYX_BGP_FUNCTION(bgp_pixel_font);

} // namespace
} // namespace bgp
