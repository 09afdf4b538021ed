#include "game/bgp/labyrinth.hpp"

#include "engine/graphic/util/rotation.hpp"
#include "support/checks.hpp"
#include "util/math/random.hpp"

namespace {

constexpr int side = bgp::labyrinth_tile_side;
constexpr int columns = bgp::labyrinth_columns, cells = bgp::labyrinth_rows * columns;

// The tile as rows of '#' (white) and '.' (black).
Str picture(cr<Image> tile) {
  Str rows;
  for (int y = 0; y < tile.h; ++y) {
    for (int x = 0; x < tile.w; ++x)
      rows += tile(x, y) == Pal8::white ? '#' : tile(x, y) == Pal8::black ? '.' : '?';
    rows += '\n';
  }
  return rows;
}

TEST(Labyrinth, tiles_are_lines_through_the_centre_pixel) {
  const Str blank = "...........\n", up = ".....#.....\n";
  Str up_5, blank_5;
  for (int i = 0; i < 5; ++i)
    up_5 += up, blank_5 += blank;
  EXPECT_EQ(picture(bgp::labyrinth_line_tile()), blank_5 + "###########\n" + blank_5);
  EXPECT_EQ(picture(bgp::labyrinth_cross_tile()), up_5 + "###########\n" + up_5);
  EXPECT_EQ(picture(bgp::labyrinth_corner_tile()), up_5 + "######.....\n" + blank_5);
  // Turned clockwise, the corner joins the top and the right edge.
  EXPECT_EQ(picture(rotate_90(bgp::labyrinth_corner_tile(), 1)), up_5 + ".....######\n" + blank_5);
}

// Horizontal, vertical, cross, and the corner turned 0 to 3 times.
std::vector<Image> labyrinth_1_tiles() {
  const Image line = bgp::labyrinth_line_tile(), corner = bgp::labyrinth_corner_tile();
  return {line,
          rotate_90(line, 1),
          bgp::labyrinth_cross_tile(),
          corner,
          rotate_90(corner, 1),
          rotate_90(corner, 2),
          rotate_90(corner, 3)};
}

// Cell (row i, column j) shows tile_of(cell) of `tiles` at (11 j, 11 i), for every cell wholly
// inside the frame.
void expect_layout(cr<Image> frame, cr<std::vector<Image>> tiles, auto tile_of) {
  for (int c = 0; c < cells; ++c) {
    const int i = c / columns, j = c % columns;
    if (side * (j + 1) > frame.w || side * (i + 1) > frame.h)
      continue;
    const Image shown = cut(frame, Recti(side * j, side * i, side, side));
    ASSERT_EQ(picture(shown), picture(tiles[tile_of(c)])) << "cell " << c;
  }
}

Image labyrinth_1_at(int frame, int w = 512, int h = 384) {
  Image image(w, h, Pal8(77));
  bgp::bgp_labyrinth_1(image, frame);
  return image;
}

TEST(Labyrinth, the_first_layout_is_a_weave_that_lasts_285_frames) {
  const Image first = labyrinth_1_at(0);
  expect_layout(first, labyrinth_1_tiles(), [](int c) { return c % 7; });
  EXPECT_EQ(labyrinth_1_at(284).pixels, first.pixels);
  EXPECT_NE(labyrinth_1_at(285).pixels, first.pixels);
}

TEST(Labyrinth, every_285_frames_the_cells_take_tiles_from_a_formula) {
  const auto tiles = labyrinth_1_tiles();
  // From frame 285, cells with c mod 11 = 0 keep their tile.
  expect_layout(labyrinth_1_at(285), tiles, [](int c) { return (c ^ (c % 11)) % 7; });
  expect_layout(labyrinth_1_at(570 + 284), tiles, [](int c) { return (c ^ (2 * (c % 11))) % 7; });
}

// The 704 x 616 pixels of the layout, and black beyond them.
TEST(Labyrinth, a_frame_larger_than_the_layout_is_black_beyond_it) {
  const Image image = labyrinth_1_at(0, 800, 700);
  expect_layout(image, labyrinth_1_tiles(), [](int c) { return c % 7; });
  for (int y = 0; y < image.h; ++y) {
    for (int x = 0; x < image.w; ++x) {
      if (x >= side * columns || y >= side * bgp::labyrinth_rows) {
        ASSERT_EQ(image(x, y), Pal8::black) << x << ", " << y;
      }
    }
  }
}

// The corners start as ((c + 1) mod 11) mod 4, and 50 cells a frame take a random corner:
// the tile from one locked draw, the cell from the next.
TEST(Labyrinth, corners_start_in_a_weave_and_turn_50_at_a_time) {
  const Image corner = bgp::labyrinth_corner_tile();
  const std::vector<Image> tiles{corner, rotate_90(corner, 1), rotate_90(corner, 2),
                                 rotate_90(corner, 3)};
  std::vector<std::uint32_t> layout(cells);
  for (int c = 0; c < cells; ++c)
    layout[c] = (c + 1) % 11 % 4;
  EXPECT_THAT(std::vector(layout.begin(), layout.begin() + 12),
              ElementsAre(1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 0, 1));
  const auto change = [&] {
    for (int i = 0; i < 50; ++i) {
      const std::uint32_t tile = rndu(0, 3);
      layout[rndu(0, cells - 1)] = tile;
    }
    return layout;
  };
  set_rnd_seed(4242);
  const auto first = change(), second = change();
  set_rnd_seed(4242);
  Image frame(512, 384, Pal8(77));
  for (cr<std::vector<std::uint32_t>> expected : {first, second}) {
    bgp::bgp_labyrinth_2(frame, 0);
    expect_layout(frame, tiles, [&](int c) { return expected[c]; });
  }
}

} // namespace
