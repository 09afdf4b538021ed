/*
 * Checks patterns built from cells, glyphs and columns, mostly by comparing frames at chosen
 * numbers. The fading grids are also rebuilt cell by cell from a restarted generator, which fixes
 * the order in which random numbers are taken. The column pattern keeps its rendered picture
 * between draws, so the order of calls in its tests matters. The last test empties the global
 * sprite store, while the fixture opens the assets again for each test.
 */
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/bgp-support.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/threads.hpp"

namespace {

struct Grid_test : testing::Test {
  Game_dir dir;
  Grid_test() { dir.open_built_assets(); }
};

// Every cell's phase runs through 1000 units; the frame factor says how soon that comes round.
TEST_F(Grid_test, fading_grids_repeat_after_their_period) {
  struct Case {
    Str name;
    int period;
  };
  // A period is the first frame count whose phase step is a multiple of 1000: 4 x 250 = 1000, 2 x
  // 500 = 1000, and 12 x 250 = 3000, three full rounds.
  for (const Case& c : {Case{"bgp_fading_grid", 250}, Case{"bgp_fading_grid_dithered", 1000},
                        Case{"bgp_fading_grid_red", 500}, Case{"bgp_fading_grid_red_small", 250}}) {
    SCOPED_TRACE(c.name);
    const Image first = frame_of(c.name, 33);
    EXPECT_EQ(frame_of(c.name, 33 + c.period).pixels, first.pixels);
    // Half a period shifts each phase by 500 units, which turns a level into its complement: phase
    // 100 has level 0.2 and phase 600 has 0.8.
    EXPECT_NE(frame_of(c.name, 33 + c.period / 2).pixels, first.pixels);
  }
}

// Each call restarts the generator and takes the cells' values row by row.
TEST_F(Grid_test, fading_grids_give_the_cells_of_their_rule) {
  struct Case {
    Str name;
    int side;
    bool grey_or_red;
    std::uint32_t per_frame;
  };
  for (const Case& c :
       {Case{"bgp_fading_grid", 32, true, 4}, Case{"bgp_fading_grid_red", 16, false, 2},
        Case{"bgp_fading_grid_red_small", 1, false, 12}})
    for (const Veci size : {Veci(512, 384), Veci(100, 37), Veci(7, 900)})
      for (const int frame : {0, 77, 123'456}) {
        Image expected(size.x, size.y, Pal8(5));
        Xorshift128 generator = Xorshift128::from_xyzw(10'927, 56'026, 48'815, 9'297);
        // The integer divisions count whole cells only. With side 32, a 100 x 37 image has 3 x 1
        // cells, and a 7 x 900 image has none and stays at 5.
        for (int row = 0; row < size.y / c.side; ++row)
          for (int col = 0; col < size.x / c.side; ++col) {
            // Only the mixed grid spends a number on the colour, so its cells take two numbers and
            // those of the red grids one. Another order or count of draws would shift the values
            // of every later cell.
            const bool red = !c.grey_or_red || (generator.next() & 1) != 0;
            const std::uint32_t phase =
                c.per_frame * static_cast<std::uint32_t>(frame) + generator.next();
            // With factor 4, frame 77 and a drawn value of 900, the phase is 308 + 900 = 1208, so
            // p is 0.208 and the level 0.416.
            const real p = static_cast<real>(phase % 1000) / 1000;
            const real level = 2 * std::min(p, 1 - p);
            for (int y = 0; y < c.side; ++y)
              for (int x = 0; x < c.side; ++x)
                expected(col * c.side + x, row * c.side + y) =
                    red ? bgp::red(level) : bgp::grey(level);
          }
        for (const int threads : {1, 8}) {
          // The image starts at 5 like the expected one, so the pixels outside whole cells match
          // as well.
          const Image drawn = on_threads(
              threads, [&] { return frame_of(c.name, frame, Image(size.x, size.y, Pal8(5))); });
          ASSERT_EQ(drawn.pixels, expected.pixels) << c.name << ' ' << size.x << ' ' << frame;
        }
      }
}

TEST_F(Grid_test, pixels_past_the_last_whole_cell_are_left_alone) {
  const Image frame = frame_of("bgp_fading_grid", 10, Image(100, 100, Pal8(7)));
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (x >= 96 || y >= 96) {
        ASSERT_EQ(frame(x, y), 7) << x << ' ' << y;
      }
  // The exact count, 784, also shows that no cell took the marker value 7; otherwise an unwritten
  // cell could go unnoticed.
  EXPECT_EQ(std::ranges::count(frame, Pal8(7)), 100 * 100 - 96 * 96);
  for (int cell = 0; cell < 9; ++cell) { // 3 x 3 cells of one colour each
    // Cells are numbered row by row: cell 5 starts at x = 64, y = 32.
    const int x0 = cell % 3 * 32, y0 = cell / 3 * 32;
    for (int y = y0; y < y0 + 32; ++y)
      for (int x = x0; x < x0 + 32; ++x)
        ASSERT_EQ(frame(x, y), frame(x0, y0));
  }
}

TEST_F(Grid_test, the_glyph_page_changes_every_200_frames) {
  const Image page = frame_of("bgp_pixel_font", 0);
  EXPECT_EQ(frame_of("bgp_pixel_font", 199).pixels, page.pixels);
  EXPECT_NE(frame_of("bgp_pixel_font", 200).pixels, page.pixels);
  const Image later = frame_of("bgp_pixel_font", 200);
  EXPECT_EQ(std::ranges::count_if(later, [](Pal8 p) { return p != 0 && p != 111; }), 0);
  EXPECT_GT(std::ranges::count(later, Pal8(111)), 1000);
  for (int y = 0; y < 384; ++y) // every eighth glyph stays blank, and the glyph's border
    for (int x = 0; x < 512; ++x)
      if (x / 8 % 8 == 7 || x % 8 < 2 || y % 12 < 6) {
        ASSERT_EQ(later(x, y), 0) << x << ' ' << y;
      }
}

// The picture is a function of the frame number at which it was rendered.
TEST_F(Grid_test, nano_columns_render_on_the_first_call_and_every_200_frames) {
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_nano_columns");
  pattern->update(7.5 / 60);
  Image first(320, 200);
  pattern->draw(first);
  EXPECT_GT(std::ranges::count_if(first, [](Pal8 p) { return p != 0; }), 1000);
  // A fresh image receives the second draw, so its match must come from the stored picture and not
  // from pixels left by the first draw.
  Image copied(320, 200);
  pattern->update(1.0 / 60);
  pattern->draw(copied);
  EXPECT_EQ(copied.pixels, first.pixels);
  // Frame 400 is a multiple of 200 and replaces the stored picture. That is why frame 7, drawn
  // afterwards, shows the picture of frame 400.
  const Image rendered = frame_of("bgp_nano_columns", 400, Image(320, 200));
  EXPECT_NE(rendered.pixels, first.pixels);
  EXPECT_EQ(frame_of("bgp_nano_columns", 400, Image(320, 200)).pixels, rendered.pixels);
  EXPECT_EQ(frame_of("bgp_nano_columns", 7, Image(320, 200)).pixels, rendered.pixels); // cached
  // Another size renders again.
  const Image small = frame_of("bgp_nano_columns", 401, Image(100, 70, Pal8(9)));
  // The two images start from different greys, so equal results show that nothing of the old
  // content comes through.
  EXPECT_EQ(frame_of("bgp_nano_columns", 401, Image(100, 70, Pal8(0))).pixels, small.pixels);
}

TEST_F(Grid_test, nano_columns_without_their_sprites_draw_the_haze_only) {
  ryx::store_sprite.clear(); // no sprite is found
  // Frame 0 is a multiple of 200, so the pattern renders anew with the store already empty and
  // cannot show a picture kept from earlier.
  const Image frame = frame_of("bgp_nano_columns", 0, Image(64, 48, Pal8(9)));
  EXPECT_EQ(std::ranges::count(frame, Pal8(0)), 64 * 48); // nothing to darken
}

} // namespace
