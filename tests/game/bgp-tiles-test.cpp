#include <functional>
#include <stdexcept>

#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/resources.hpp"
#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/threads.hpp"

namespace {

constexpr Cstr tile_folder = "graphic/images/misc/bw tiles 4x4/";

struct Tiles_test : testing::Test {
  Game_dir dir;
  Tiles_test() { dir.open_built_assets(); }
};

// The tiles in the order bgp_tiles_1 and bgp_tiles_2 take them.
std::vector<Image> folder_tiles() {
  std::vector<Image> tiles;
  for (cr<Str> name : get_all_res_names(false))
    if (name.starts_with(tile_folder))
      tiles.push_back(ryx::store_sprite.find(name)->image);
  return tiles;
}

Image listed_tile(cr<Str> file) { return ryx::store_sprite.find(tile_folder + file)->image; }

TEST_F(Tiles_test, the_tile_folder_holds_eight_black_and_white_pictures) {
  Strs names;
  for (cr<Str> name : get_all_res_names(false))
    if (name.starts_with(tile_folder))
      names.push_back(name.substr(Str(tile_folder).size()));
  EXPECT_THAT(names, UnorderedElementsAre("black.png", "white.png", "pixel.png", "cube small.png",
                                          "cube small 2.png", "cube.png", "circle.png",
                                          "circle filled.png"));
  // Pure white loads as the palette's first index of that colour.
  const Pal8 white = rgb24_to_pal8(255, 255, 255);
  for (cr<Str> name : names) {
    const Image tile = listed_tile(name);
    EXPECT_EQ(tile.w, 4);
    EXPECT_EQ(tile.h, 4);
    EXPECT_TRUE(std::ranges::all_of(tile, [&](Pal8 p) { return p == 0 || p == white; })) << name;
  }
  const struct {
    Cstr name;
    int white;
  } counts[]{{"black.png", 0},      {"white.png", 16},        {"pixel.png", 1},
             {"cube small.png", 4}, {"cube small 2.png", 9},  {"cube.png", 12},
             {"circle.png", 8},     {"circle filled.png", 12}};
  for (const auto& c : counts)
    EXPECT_EQ(std::ranges::count(listed_tile(c.name), white), c.white) << c.name;
}

// Which tile of `tiles` the 16 x 16 cell (i, j) of a mosaic at zoom 4 shows; -1 for none.
int tile_at(cr<Image> frame, int i, int j, const std::vector<Image>& tiles) {
  for (std::size_t t = 0; t < tiles.size(); ++t) {
    bool same = true;
    for (int y = 0; y < 16 && same; ++y)
      for (int x = 0; x < 16 && same; ++x)
        same = frame(16 * j + x, 16 * i + y) == tiles[t](x / 4, y / 4);
    if (same)
      return static_cast<int>(t);
  }
  return -1;
}

// The whole mosaic steps to the next tile of the folder every 40 frames.
TEST_F(Tiles_test, tiles_1_steps_every_40_frames) {
  const std::vector<Image> tiles = folder_tiles();
  ASSERT_EQ(tiles.size(), 8u);
  const Image first = frame_of("bgp_tiles_1", 0);
  EXPECT_EQ(frame_of("bgp_tiles_1", 39).pixels, first.pixels);
  const Image next = frame_of("bgp_tiles_1", 40);
  for (int i = 0; i < 24; ++i)
    for (int j = 0; j < 32; ++j) {
      const int before = tile_at(first, i, j, tiles);
      ASSERT_GE(before, 0) << i << ' ' << j;
      ASSERT_EQ(tile_at(next, i, j, tiles), (before + 1) % 8) << i << ' ' << j;
    }
}

// Sides that are no multiple of the zoom: the mosaic lies at (0, 0) unsheared, and the pixels
// it does not cover keep what they held (darkened where the pattern darkens the frame).
TEST_F(Tiles_test, mosaics_are_clipped_to_the_frame) {
  const struct {
    Cstr name;
    int zoom;
    int dark; // the finish: a copy, or the maximum over the frame darkened by this much
    bool blended;
  } cases[]{{"bgp_tiles_1", 4, 0, false},
            {"bgp_tiles_2", 4, 0, false},
            {"bgp_tiles_3", 4, 20, true},
            {"bgp_tiles_4", 8, 40, true}};
  constexpr int w = 517, h = 390;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image whole = frame_of(c.name, 5000);
    const Image odd = frame_of(c.name, 5000, Image(w, h, Pal8(100)));
    const Pal8 old = 100 - c.dark;
    const int mosaic_w = w / c.zoom * c.zoom, mosaic_h = h / c.zoom * c.zoom;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Pal8 mosaic = x < 512 && y < 384 ? whole(x, y) : Pal8(0);
        const Pal8 expected = x >= mosaic_w || y >= mosaic_h ? old
                              : c.blended && mosaic == 0     ? old
                                                             : mosaic;
        ASSERT_EQ(odd(x, y), expected) << x << ' ' << y;
      }
  }
  const Image corrupted = frame_of("bgp_tile_corruption", 0, Image(w, h, Pal8(100)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(corrupted(x, y) == 100, x >= 516) << x << ' ' << y;
}

// At 512 x 384: a 64 x 48 mosaic of 16 x 12 cells, zoomed x8; cell (i, j) shows tile
// ((i ^ j) + f / 16) / 4 of the five listed.
TEST_F(Tiles_test, tiles_4_cells) {
  const std::vector<Image> tiles{listed_tile("black.png"), listed_tile("pixel.png"),
                                 listed_tile("cube small.png"), listed_tile("circle.png"),
                                 listed_tile("circle filled.png")};
  const int frame_number = 16 * 7;
  const Image frame = frame_of("bgp_tiles_4", frame_number);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 512; ++x) {
      const int i = y / 32, j = x / 32;
      cr<Image> tile = tiles[((i ^ j) + frame_number / 16) / 4 % 5];
      ASSERT_EQ(frame(x, y), tile(x % 32 / 8, y % 32 / 8)) << x << ' ' << y;
    }
}

TEST_F(Tiles_test, tiles_3_shows_more_than_black_in_time) {
  EXPECT_EQ(std::ranges::count(frame_of("bgp_tiles_3", 0), Pal8(0)), 512 * 384);
  EXPECT_GT(std::ranges::count_if(frame_of("bgp_tiles_3", 9000), [](Pal8 p) { return p != 0; }),
            1000);
}

TEST(Tiles, without_any_tile_the_mosaic_throws) {
  EXPECT_THROW(frame_of("bgp_tiles_3", 0), std::out_of_range);
  EXPECT_THROW(frame_of("bgp_tiles_1", 0), std::out_of_range);
}

// At frame 0 the corruption's generator starts from x = z = 0, so its first value is
// w ^ (w >> 19): that picks the tile, and every cell showing it gets one white 2 x 2 block.
TEST_F(Tiles_test, the_first_corruption) {
  Xorshift128 layout = Xorshift128::from_xyzw(124'246, 641'021, 623'345, 124'521);
  std::vector<std::uint32_t> cells(64 * 48);
  for (std::uint32_t& cell : cells)
    cell = layout.next() % 16;
  Xorshift128 corruption = Xorshift128::from_xyzw(0, layout.s2, 0, layout.s0);
  const std::uint32_t a = corruption.next(), t = corruption.next(), u = corruption.next();
  EXPECT_EQ(a, layout.s0 ^ (layout.s0 >> 19));
  const std::uint32_t hit = (a + 456) % 16;
  const int column = static_cast<int>((t - 1) & 3), row = static_cast<int>(u & 3);

  const Image frame = frame_of("bgp_tile_corruption", 0);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 512; ++x) {
      const bool white =
          cells[y / 8 * 64 + x / 8] == hit && x % 8 / 2 == column && y % 8 / 2 == row;
      ASSERT_EQ(frame(x, y), white ? 255 : 0) << x << ' ' << y;
    }
}

// A seed whose first two rndu_fast_b values give the shifts (dx, dy).
std::uint32_t seed_for_shift(int dx, int dy) {
  for (std::uint32_t seed = 1;; ++seed) {
    set_rnd_seed(seed);
    const std::uint32_t s = rndu_fast_b(), t = rndu_fast_b();
    if (static_cast<int>(s % 3) - 1 == dx && static_cast<int>(t % 3) - 1 == dy)
      return seed;
  }
}

Image numbered(int w, int h) {
  Image image(w, h);
  for (int i = 0; i < image.size; ++i)
    image[i] = i * 37 % 223;
  return image;
}

TEST_F(Tiles_test, copies_blend_the_frame_shifted_by_a_pixel) {
  set_rnd_seed(seed_for_shift(0, 0));
  const Image still = numbered(20, 10);
  EXPECT_EQ(frame_of("bgp_copy_1", 0, still).pixels, still.pixels);

  // The copy follows the frame's size.
  for (const auto& [name, blend] :
       {std::pair<Cstr, blend_pf>{"bgp_copy_1", blend_diff}, {"bgp_copy_2", blend_xor}})
    for (const Veci size : {Veci(20, 10), Veci(40, 30), Veci(9, 7)}) {
      const Image start = numbered(size.x, size.y);
      set_rnd_seed(seed_for_shift(-1, 1));
      Image expected = start;
      insert(expected, start, Vec(-1, 1), blend);
      EXPECT_EQ(frame_of(name, 0, start).pixels, expected.pixels) << name << ' ' << size.x;
    }
}

// The offsets are signed: jitter -3..3 on a circle of radius 3, or a length under 4 along it.
TEST_F(Tiles_test, pasted_copies_shift_both_ways) {
  const real a = 300 * 0.01f;
  const auto circled = [&] {
    const std::uint32_t s = rndu_fast_b(), t = rndu_fast_b();
    return Vec(static_cast<real>(static_cast<int>(s % 7) - 3) + 3 * std::cos(a),
               static_cast<real>(static_cast<int>(t % 7) - 3) + 3 * std::sin(a));
  };
  const auto along = [&] {
    const real r = rndr_fast() * 4;
    return Vec(std::cos(a) * r, std::sin(a) * r);
  };
  for (const auto& [name, offset_of] :
       {std::pair<Cstr, std::function<Vec()>>{"bgp_copy_3", circled}, {"bgp_copy_4", along}}) {
    int left = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
      for (const Veci size : {Veci(20, 10), Veci(40, 30)}) {
        set_rnd_seed(seed);
        const Vec offset = offset_of();
        left += offset.x < -1;
        const Image start = numbered(size.x, size.y);
        Image expected = start;
        if (offset != Vec())
          insert_fast(expected, start, offset);
        set_rnd_seed(seed);
        ASSERT_EQ(frame_of(name, 300, start).pixels, expected.pixels) << name << ' ' << seed;
      }
    EXPECT_GT(left, 0) << name;
  }
}

TEST_F(Tiles_test, noise_depends_on_the_frame_number_only) {
  const Image first = frame_of("bgp_noise", 77, 64, 32);
  set_rnd_seed(1234);
  EXPECT_EQ(frame_of("bgp_noise", 77, 64, 32).pixels, first.pixels);
  EXPECT_NE(frame_of("bgp_noise", 78, 64, 32).pixels, first.pixels);
  Xorshift128 bytes =
      Xorshift128::from_xyzw(77 ^ 124'246, 77 ^ 641'021, 77 ^ 623'345, 77 ^ 124'521);
  for (const Pal8 p : first)
    ASSERT_EQ(p, bgp::grey(Pal8(bytes.next() & 0xFF).to_real()));
}

// Bands of three rows: a black row, then two equal rows of blocks 43 pixels wide.
TEST_F(Tiles_test, pinterest_bands) {
  const Image frame = frame_of("bgp_pinterest_1", 90, Image(600, 30, Pal8(77)));
  for (int y = 0; y < 30; y += 3) {
    EXPECT_EQ(std::ranges::count(std::span(frame.row(y), 600), Pal8(0)), 600);
    EXPECT_TRUE(std::equal(frame.row(y + 1), frame.row(y + 1) + 600, frame.row(y + 2)));
    const Pal8* row = frame.row(y + 1);
    for (int b = 0; b < 12; ++b) {
      const Pal8* block = row + 43 * b;
      for (const int gap : {0, 1, 2, 7, 12, 17, 22, 27, 28, 31, 34, 37, 40})
        EXPECT_EQ(block[gap], 0) << b << ' ' << gap;
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(std::count(block + 3 + 5 * k, block + 7 + 5 * k, block[3 + 5 * k]), 4);
        EXPECT_EQ(block[30 + 3 * k], block[29 + 3 * k]);
      }
    }
    EXPECT_EQ(std::count(row + 516, row + 600, Pal8(77)), 84); // right of the twelve blocks
  }
}

TEST_F(Tiles_test, the_same_picture_on_one_and_on_eight_threads) {
  for (const Str name : {"bgp_tiles_3", "bgp_tiles_4", "bgp_noise"}) {
    const auto draw = [&] { return frame_of(name, 5000, Image(257, 131, Pal8(90))).pixels; };
    EXPECT_EQ(on_threads(1, draw), on_threads(8, draw)) << name;
  }
}

} // namespace
