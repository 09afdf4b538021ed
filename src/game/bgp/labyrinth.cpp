#include "game/bgp/labyrinth.hpp"

#include <array>

#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/threads.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {

namespace {

constexpr int side = labyrinth_tile_side, centre = side / 2;
constexpr int cells = labyrinth_rows * labyrinth_columns;

Image black_tile() { return Image(side, side, Pal8::black); }

void draw_row(Image& tile, int from, int to) {
  std::fill(&tile(from, centre), &tile(to, centre) + 1, Pal8::white);
}

void draw_column(Image& tile, int from, int to) {
  for (int y = from; y <= to; ++y)
    tile(centre, y) = Pal8::white;
}

// The corner and its turns by one, two and three clockwise quarters.
std::vector<Image> corner_turns() {
  const Image corner = labyrinth_corner_tile();
  return {corner, rotate_90(corner, 1), rotate_90(corner, 2), rotate_90(corner, 3)};
}

// Each cell (row i, column j) shows its tile at (11 j, 11 i); the 704 x 616 pixels of the layout
// cover the frame's corner, and what lies beyond them is black. Threads take 4 rows of cells at a
// time, which cover rows of pixels of their own.
template <class Tile_number>
void draw_layout(Image& dst, std::span<const Image> tiles, std::span<const Tile_number> layout) {
  const int rows = std::min(labyrinth_rows, (dst.h + side - 1) / side);
  const int columns = std::min(labyrinth_columns, (dst.w + side - 1) / side);
#pragma omp parallel for schedule(static, 4) if (dst.size > graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const Vec place(static_cast<real>(side * j), static_cast<real>(side * i));
      insert_fast(dst, tiles[layout[i * labyrinth_columns + j]], place);
    }
  const int covered_w = std::min(dst.w, side * labyrinth_columns);
  const int covered_h = std::min(dst.h, side * labyrinth_rows);
  for (int y = 0; y < dst.h; ++y) {
    Pal8* row = dst.row(y);
    std::fill(y < covered_h ? row + covered_w : row, row + dst.w, Pal8::black);
  }
}

} // namespace

Image labyrinth_line_tile() {
  Image tile = black_tile();
  draw_row(tile, 0, side - 1);
  return tile;
}

Image labyrinth_cross_tile() {
  Image tile = labyrinth_line_tile();
  draw_column(tile, 0, side - 1);
  return tile;
}

Image labyrinth_corner_tile() {
  Image tile = black_tile();
  draw_row(tile, 0, centre);
  draw_column(tile, 0, centre);
  return tile;
}

// Straight pieces, the cross and the four corners; the layout changes every 285 frames, and
// before frame 285 it is a regular diagonal weave.
void bgp_labyrinth_1(Image& dst, int frame) {
  static const std::vector<Image> tiles = [] {
    const Image line = labyrinth_line_tile();
    std::vector<Image> all{line, rotate_90(line, 1), labyrinth_cross_tile()};
    for (Image& corner : corner_turns())
      all.push_back(std::move(corner));
    return all;
  }();
  const auto era = static_cast<std::uint32_t>(frame / 285);
  std::array<std::uint8_t, cells> layout;
  for (std::uint32_t c = 0; c < cells; ++c)
    layout[c] = static_cast<std::uint8_t>((c ^ (era * (c % 11))) % 7);
  draw_layout<std::uint8_t>(dst, tiles, layout);
}

// Corners only, shared by every instance for the whole run: 50 random cells a drawn frame take
// a random corner, whatever the frame number.
void bgp_labyrinth_2(Image& dst, int) {
  static const std::vector<Image> tiles = corner_turns();
  static Pattern_state<std::array<std::uint64_t, cells>> state;
  std::array<std::uint64_t, cells>& layout = state.get([] {
    std::array<std::uint64_t, cells> first;
    for (std::uint64_t c = 0; c < cells; ++c)
      first[c] = (c + 1) % 11 % 4;
    return first;
  });
  const auto last_tile = static_cast<std::uint32_t>(tiles.size() - 1);
  for (int change = 0; change < 50; ++change) {
    const std::uint32_t tile = rndu(0, last_tile);
    layout[rndu(0, cells - 1)] = tile;
  }
  draw_layout<std::uint64_t>(dst, tiles, layout);
}

RYX_BGP_FUNCTION(bgp_labyrinth_1);
RYX_BGP_FUNCTION(bgp_labyrinth_2);

} // namespace bgp
