#include "engine/graphic/util/dither.hpp"

#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace {

constexpr int tile = 16;

// bayer[row][column]
std::array<std::array<int, tile>, tile> bayer_matrix() {
  std::array<std::array<int, tile>, tile> b{};
  for (int side = 1; side < tile; side *= 2)
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c) {
        const int v = 4 * b[r][c];
        b[r][c] = v;
        b[r][c + side] = v + 2;
        b[r + side][c] = v + 3;
        b[r + side][c + side] = v + 1;
      }
  return b;
}

// Five brightness steps for every phase and pixel value: [y & 15][x & 15][p], so that a row
// reads 4 KB of it.
using X4_table = std::array<std::array<std::array<Pal8, 256>, tile>, tile>;

X4_table make_x4_table() {
  X4_table table;
  for (int p = 0; p < 256; ++p)
    for (int x = 0; x < tile; ++x)
      for (int y = 0; y < tile; ++y) {
        const double t = dither_matrix[y][x] * 0.25 + Pal8(p).to_real();
        const double level = static_cast<int>(t * 4) * 0.25;
        table[y][x][p] = Pal8::from_real(static_cast<real>(level), Pal8(p).is_red());
      }
  return table;
}

} // namespace

const Dither_matrix dither_matrix = [] {
  const auto b = bayer_matrix();
  Dither_matrix m;
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      m[y][x] = static_cast<real>(std::nearbyint(((255. - b[x][y]) / 256 - 0.5) * 1e6) / 1e6);
  return m;
}();

void dither_1bit(Image& img) {
  if (img.empty())
    return;
  const int w = img.w, h = img.h;
#pragma omp parallel for collapse(2) schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Pal8& p = img(x, y);
      const bool bright = dither_matrix[y & 15][x & 15] + p.to_real() >= 0.5f;
      p = bright ? (p.is_red() ? Pal8::red_end : Pal8::white) : Pal8::black;
    }
}

void dither_x4(Image& img, bool animate) {
  static const X4_table table = make_x4_table();
  const std::uint32_t off = animate ? graphic::frame_count : 0;
  const int w = img.w, h = img.h;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int y = 0; y < h; ++y) {
    Pal8* row = img.row(y);
    const auto& phases = table[(y + off) & 15];
    for (int x = 0; x < w; ++x)
      row[x] = phases[(x + off) & 15][row[x]];
  }
}
