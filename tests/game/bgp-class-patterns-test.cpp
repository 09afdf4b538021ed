/*
 * Checks the patterns that are classes with their own state or drawing: worms that step the
 * characters of a grid, a plain colour, an empty pattern and two sets of repeated circles. The
 * circle tests redraw the expected picture from the same seed and then compare the next random
 * value, so both the picture and the number of draws must agree.
 */
#include "game/bgp/legacy/class-patterns.hpp"

#include "engine/graphic/util/draw.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "util/math/random.hpp"

namespace {

using bgp::Asci_worms;

// The grid is stored row by row. The std::size_t factor makes the index arithmetic unsigned, and
// at() throws if the start lies outside.
char start_cell(cr<Asci_worms> worms) {
  return worms.grid.at(std::size_t{1} * worms.start.y * worms.grid_size.x + worms.start.x);
}

// Every worm steps the start cell before it moves: 32 -> 65 -> 98 -> 35.
TEST(Asci_worms, the_first_update_steps_the_start_cell_once_per_worm) {
  // A step adds 33, and a result above 127 goes back by 96: 98 + 33 = 131 becomes 35. Three worms
  // therefore leave 35 and two leave 98.
  Asci_worms three;
  bgp::Asci_worms_2 two;
  EXPECT_EQ(start_cell(three), ' ');
  three.update(0);
  two.update(0);
  EXPECT_EQ(start_cell(three), 35);
  EXPECT_EQ(start_cell(two), 98);
  EXPECT_EQ(three.grid_size, Veci(65, 23));
  EXPECT_EQ(two.grid_size, Veci(43, 23));
}

TEST(Asci_worms, step_in_codes_32_to_127_and_stay_on_the_grid) {
  bgp::Asci_worms_3 worms;
  // Puts the worms in the corner, where a move left or up would leave the grid at once.
  for (auto& worm : worms.worms)
    worm = {0, 0};
  worms.grid[0] = 127;
  // 95 is the lowest code that wraps: 95 + 33 = 128 becomes 32, while 94 would still reach 127.
  worms.grid[1] = 95;
  for (int i = 0; i < 2000; ++i) {
    worms.update(0);
    for (const Veci worm : worms.worms) {
      ASSERT_GE(worm.x, 0);
      ASSERT_LT(worm.x, 129);
      ASSERT_GE(worm.y, 0);
      ASSERT_LT(worm.y, 66);
    }
  }
  for (const char c : worms.grid) {
    EXPECT_GE(c, 32);
    EXPECT_LE(c, 127);
  }
}

TEST(Asci_worms, draw_their_grid_in_the_font_or_black_without_it) {
  Image frame(512, 384, Pal8(9));
  // This part has to come before load_fonts(), while no font is loaded yet.
  Asci_worms without_font;
  without_font.update(0);
  without_font.draw(frame);
  EXPECT_EQ(std::ranges::count(frame, Pal8(0)), frame.size);

  Game_dir dir;
  dir.open_built_assets();
  load_fonts();
  Asci_worms worms;
  worms.draw(frame);
  EXPECT_EQ(std::ranges::count(frame, Pal8(0)), frame.size); // all spaces
  worms.update(0);
  worms.draw(frame);
  EXPECT_GT(std::ranges::count(frame, Pal8(Pal8::white)), 0);
}

TEST(Class_patterns, simple_color_is_a_grey_and_empty_draws_nothing) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // The colour is chosen on construction, so the seed must be set before the pattern is made.
    set_rnd_seed(seed);
    bgp::Simple_color pattern;
    ASSERT_LE(pattern.colour, Pal8::grey_end);
    Image frame(4, 3, Pal8(250));
    pattern.draw(frame);
    ASSERT_EQ(std::ranges::count(frame, pattern.colour), 12);
  }
  Image frame(5, 5);
  // The values 0, 10, ... 240 all differ and fit a byte.
  for (int i = 0; i < frame.size; ++i)
    frame[i] = i * 10;
  const Image before = frame;
  bgp::Empty().draw(frame);
  EXPECT_EQ(frame.pixels, before.pixels);
}

// Each of the 250 radii shows around a centre when its byte of the shared table is odd.
TEST(Class_patterns, repeated_circles_0_takes_500_bytes_a_frame) {
  set_rnd_seed(5);
  Image expected(512, 384, Pal8(0));
  for (int k = 0; k < 250; ++k) {
    if (rndb_fast() % 2 != 0)
      draw_circle(expected, {100, 160}, 1 + 2 * k, Pal8::white);
    if (rndb_fast() % 2 != 0)
      draw_circle(expected, {450, 200}, 1 + 2 * k, Pal8::white);
  }
  // The 501st byte after seeding; the pattern must leave the generator just before it.
  const std::uint8_t next_byte = rndb_fast();
  set_rnd_seed(5);
  Image frame(512, 384, Pal8(7));
  bgp::Repeated_circles_0().draw(frame);
  EXPECT_EQ(frame.pixels, expected.pixels);
  EXPECT_EQ(rndb_fast(), next_byte);
}

// Every ring drawn in the order of its draws, whatever the frame's size.
TEST(Class_patterns, repeated_circles_1_draw_as_every_ring_in_turn) {
  for (const std::uint32_t seed : {1u, 5u, 77u})
    for (const Veci size : {Veci(512, 384), Veci(130, 700), Veci(3, 2)}) {
      set_rnd_seed(seed);
      Image expected(size.x, size.y, Pal8::red_end);
      // The radii grow as fractions and are cut to whole pixels only for drawing, so neighbouring
      // rings can share a radius. Rounding the sums themselves would move the later rings.
      real a = 1, b = 1;
      for (int i = 0; i < 550; ++i) {
        const auto c1 = static_cast<int>(rndr_fast() * 222);
        const auto c2 = static_cast<int>(rndr_fast() * 222);
        // The centres stay at the corners of a 512 x 384 picture even for other frame sizes. Later
        // rings paint over earlier ones, so the two sets must alternate.
        draw_circle(expected, {0, 384}, static_cast<int>(a), c1);
        draw_circle(expected, {512, 0}, static_cast<int>(b), c2);
        a += rndr_fast() * 1.5f;
        b += rndr_fast() * 1.5f;
      }
      const real next = rndr_fast();
      set_rnd_seed(seed);
      Image frame(size.x, size.y, Pal8(7));
      bgp::Repeated_circles_1().draw(frame);
      EXPECT_EQ(frame.pixels, expected.pixels) << seed << ' ' << size.x << 'x' << size.y;
      EXPECT_EQ(rndr_fast(), next) << seed;
    }
}

TEST(Class_patterns, repeated_circles_1_are_greys_on_red) {
  Image frame(512, 384, Pal8(7));
  bgp::Repeated_circles_1().draw(frame);
  // No pixel may be anything but background or grey, and the greys must cover more than a quarter
  // of the frame, 49152 pixels.
  EXPECT_EQ(std::ranges::count_if(frame, [](Pal8 p) { return p != Pal8::red_end && p > 222; }), 0);
  EXPECT_GT(std::ranges::count_if(frame, [](Pal8 p) { return p <= Pal8::grey_end; }),
            frame.size / 4);
}

} // namespace
