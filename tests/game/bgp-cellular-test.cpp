/*
 * Checks cell worlds at three levels: single steps with results worked out by hand, whole
 * generations against a plain reference, and pictures drawn from a world directly or through a
 * registered pattern. The random cases work by replay: a test seeds the shared generators,
 * predicts the outcome from the draws, seeds them again with the same value and runs the real
 * code. A prediction therefore has to take its draws in the same order as the code it is compared
 * with. Some tests also compare the next draw afterwards, which reveals a value taken too many or
 * too few.
 */
#include "game/bgp/cellular.hpp"

#include <bit>
#include <random>
#include <tuple>

#include "game/bgp/bgp-registry.hpp"
#include "support/checks.hpp"
#include "util/math/random.hpp"

namespace {

using bgp::Cell;
using bgp::Cell_world;

// Leaves `stepped` at 0, so the cell still gets its turn in the next generation.
Cell alive(std::uint8_t genes, Pal8 colour = 150) {
  return {.alive = 1, .stepped = 0, .colour = colour, .genes = genes};
}

// Collects row by row, so the ElementsAre lists in the tests have to name places in that order
// too.
std::vector<Veci> living(Cell_world& world) {
  std::vector<Veci> cells;
  for (int row = 0; row < world.height; ++row)
    for (int col = 0; col < world.width; ++col)
      if (world.at(col, row).alive != 0)
        cells.emplace_back(col, row);
  return cells;
}

TEST(Cellular, a_cell_without_genes_stays_as_it_is) {
  Cell_world world(5, 4, 0, 1);
  world.at(2, 1) = alive(0, 77);
  for (int i = 0; i < 50; ++i)
    bgp::cell_generation(world);
  EXPECT_THAT(living(world), ElementsAre(Veci(2, 1)));
  EXPECT_EQ(world.at(2, 1).colour, 77);
  // The marks set during a generation must be cleared again at its end.
  EXPECT_EQ(world.at(2, 1).stepped, 0);
}

TEST(Cellular, neighbours_are_searched_from_the_upper_left) {
  // Each cell added below lies earlier in the search order around (1, 1) than the one before it,
  // so the answer has to change every time: (2, 2) is the last of the eight places, (0, 1) the
  // fourth, (2, 0) the third.
  Cell_world world(3, 3, 0, 1);
  EXPECT_EQ(bgp::first_alive_neighbour(world, 1, 1), nullptr);
  world.at(2, 2) = alive(0);
  EXPECT_EQ(bgp::first_alive_neighbour(world, 1, 1), &world.at(2, 2));
  world.at(0, 1) = alive(0);
  EXPECT_EQ(bgp::first_alive_neighbour(world, 1, 1), &world.at(0, 1));
  world.at(2, 0) = alive(0);
  EXPECT_EQ(bgp::first_alive_neighbour(world, 1, 1), &world.at(2, 0));
  EXPECT_EQ(bgp::first_alive_neighbour(world, 0, 0), &world.at(0, 1)); // outside is skipped
}

TEST(Cellular, eaters_and_killers) {
  struct Case {
    std::uint8_t attacker, left, right;
    bool left_lives, right_lives;
  };
  // The attacker stands in the middle of a 3 x 1 world, so the left cell is found first and the
  // right one only once the left is dead. In the second case the killing of an eater ends the
  // attack, and the right cell lives; in the fourth a plain victim is eaten and a second search
  // finds the right one.
  const Case cases[]{
      {Cell::eat, Cell::eat, 0, true, true},                 // an eater spares an eater
      {Cell::eat | Cell::killer, Cell::eat, 0, false, true}, // unless it kills
      {Cell::eat, 0, 0, false, true},
      {Cell::eat | Cell::killer, 0, 0, false, false}, // and then the next one
      {Cell::killer, Cell::eat, Cell::eat, false, true},
      {0, 0, 0, true, true},
  };
  for (const Case c : cases) {
    Cell_world world(3, 1, 0, 1);
    world.at(0, 0) = alive(c.left);
    world.at(1, 0) = alive(c.attacker);
    world.at(2, 0) = alive(c.right);
    bgp::cell_step(world, 1, 0);
    EXPECT_EQ(world.at(0, 0).alive != 0, c.left_lives) << int{c.attacker};
    EXPECT_EQ(world.at(2, 0).alive != 0, c.right_lives) << int{c.attacker};
    EXPECT_EQ(world.at(0, 0).genes, c.left); // a victim only loses its alive byte
  }
}

// a = rndu_fast, b = rndu_fast_b: a odd goes right on an even b, left on an odd one;
// a even goes up on an odd b, down on an even one.
TEST(Cellular, a_walker_in_the_corner_stays_when_it_draws_up_or_left) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    set_rnd_seed(seed);
    const bool a_odd = rndu_fast() % 2 != 0, b_odd = rndu_fast_b() % 2 != 0;
    // An odd b means left or up, and both leave the world from (0, 0), so the parity of a matters
    // only when b is even.
    const Veci expected = b_odd ? Veci(0, 0) : a_odd ? Veci(1, 0) : Veci(0, 1);
    // Rewinds the generators to the draws read above. The world is built after this, so the
    // prediction holds only if building a world with no seeds leaves these two generators alone.
    set_rnd_seed(seed);
    Cell_world world(4, 4, 0, 1);
    world.at(0, 0) = alive(Cell::walk);
    bgp::cell_step(world, 0, 0);
    ASSERT_THAT(living(world), ElementsAre(expected)) << seed;
    if (expected != Veci(0, 0)) {
      EXPECT_EQ(world.at(0, 0).genes, 0); // the old place is left all 0
    }
  }
}

// A cell that moves right of the scan is met again and takes another turn.
TEST(Cellular, moved_cells_take_their_turn_again_in_the_same_generation) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    set_rnd_seed(seed);
    // Follows the walker through one scan of the row. A move right lands on the slot the scan
    // visits next, so the walker draws again; the other outcomes end its turns. With the draws
    // odd/even, odd/even, then an even a, it ends in column 2.
    int col = 0;
    for (;;) {
      const bool a_odd = rndu_fast() % 2 != 0, b_odd = rndu_fast_b() % 2 != 0;
      if (!a_odd) // up or down, out of the world
        break;
      if (b_odd) { // left, where the scan has been
        col = std::max(col - 1, 0);
        break;
      }
      // A further step right would leave the row of 10, so the walker stays in the last slot.
      if (col == 9)
        break;
      ++col;
    }
    set_rnd_seed(seed);
    Cell_world world(10, 1, 0, 1);
    world.at(0, 0) = alive(Cell::walk);
    bgp::cell_generation(world);
    ASSERT_THAT(living(world), ElementsAre(Veci(col, 0))) << seed;
  }
}

TEST(Cellular, breeding_needs_an_empty_place_inside) {
  Cell_world lone(1, 1, 0, 1);
  lone.at(0, 0) = alive(Cell::breed_slow | Cell::breed_fast);
  Cell_world crowded(3, 3, 0, 1);
  for (Cell& cell : crowded.cells)
    cell = alive(0);
  crowded.at(1, 1) = alive(Cell::breed_fast);
  // At a chance of 0.05 a turn, the middle cell of the crowded world tries to breed about 25 times
  // in 500 generations, so a child put on an occupied place would have many occasions to show.
  for (int i = 0; i < 500; ++i) {
    bgp::cell_generation(lone);
    bgp::cell_generation(crowded);
  }
  EXPECT_EQ(living(lone).size(), 1u);
  EXPECT_EQ(living(crowded).size(), 9u);
  for (const Cell& cell : crowded.cells)
    EXPECT_EQ(cell.colour, 150);
}

// A mutated child flips one gene and moves its brightness by up to 0.1 within the parent's ramp,
// which the red ramp spreads over 254 steps: a dark grey may fall to 0, a red to 223, never
// across.
TEST(Cellular, children_keep_the_ramp_of_their_parent) {
  for (const Pal8 parent : {Pal8(11), Pal8(224), Pal8(Pal8::white)}) {
    SCOPED_TRACE(int{parent});
    const std::uint8_t genes = Cell::breed_fast | Cell::mutate_often;
    int children = 0, mutated = 0;
    // A birth needs the 0.05 chance and one of the 8 offsets out of 9 that are not the parent's
    // own place: about 130 children in 3000 trials, half of them mutated. No seed is set here, so
    // the limits of 20 and 5 below leave a wide margin.
    for (int i = 0; i < 3000; ++i) {
      Cell_world world(3, 3, 0, 1);
      world.at(1, 1) = alive(genes, parent);
      bgp::cell_step(world, 1, 1);
      for (const Veci at : living(world)) {
        if (at == Veci(1, 1))
          continue;
        const Cell& child = world.at(at.x, at.y);
        ++children;
        // A mutation flips exactly one bit, so equal genes mean an unmutated child, which must
        // have the parent's exact colour.
        if (child.genes == genes) {
          EXPECT_EQ(child.colour, parent);
          continue;
        }
        ++mutated;
        EXPECT_EQ(std::popcount(static_cast<unsigned>(child.genes ^ genes)), 1);
        EXPECT_EQ(child.colour.is_red(), parent.is_red());
        if (parent == 11) {
          EXPECT_LE(child.colour, 33); // int((11 / 222 + 0.1) x 222)
        }
      }
    }
    EXPECT_GT(children, 20);
    EXPECT_GT(mutated, 5);
  }
  // The limits are also tested directly, since random children may not reach them: 11 / 222 - 0.1
  // is below 0 and ends at 0, and 224 stops at the lowest red.
  EXPECT_EQ(pal8_from_brightness(pal8_brightness[11] - 0.1f, 11), 0);
  EXPECT_EQ(pal8_from_brightness(pal8_brightness[224] - 0.1f, 224), 223);
}

// A generation as its rule says, slot by slot with the stepped marks, every neighbour and place
// looked up with its bounds test.
struct Reference_world {
  // A reference, so a temporary Reference_world changes the caller's world in place.
  Cell_world& world;

  Cell* cell(int col, int row) { return world.contains(col, row) ? &world.at(col, row) : nullptr; }

  Cell* first_neighbour(int col, int row) {
    for (const Veci by : {Veci(-1, -1), Veci(0, -1), Veci(1, -1), Veci(-1, 0), Veci(1, 0),
                          Veci(-1, 1), Veci(0, 1), Veci(1, 1)})
      if (Cell* n = cell(col + by.x, row + by.y); n && n->alive != 0)
        return n;
    return nullptr;
  }

  // The copy takes along the stepped mark, still 0, so a cell moved ahead of the scan gets another
  // turn. The old slot is zeroed, genes included, which ends the rest of the turn in step(). A
  // target that is occupied or outside leaves everything as it was.
  void move(int col, int row, Veci by) {
    if (Cell* to = cell(col + by.x, row + by.y); to && to->alive == 0) {
      *to = world.at(col, row);
      world.at(col, row) = {};
    }
  }

  void step(int col, int row) {
    const std::uint8_t g = world.at(col, row).genes;
    if (g & Cell::eat) {
      if (Cell* n = first_neighbour(col, row)) {
        if (n->genes & Cell::eat) {
          if (g & Cell::killer)
            n->alive = 0;
        } else {
          n->alive = 0;
          // Searches again after the first victim is dead, so this finds a different cell.
          if (Cell* next = first_neighbour(col, row); next && (g & Cell::killer))
            next->alive = 0;
        }
      }
    } else if (g & Cell::killer) {
      if (Cell* n = first_neighbour(col, row))
        n->alive = 0;
    }
    // The genes are read from the slot again before each phase. After a successful move the slot
    // holds 0, so the cell neither walks diagonally nor breeds from its old place; a blocked cell
    // goes on with its turn.
    if (world.at(col, row).genes & Cell::walk) {
      const std::uint32_t a = rndu_fast(), b = rndu_fast_b();
      move(col, row,
           a % 2 ? (b % 2 ? Veci(-1, 0) : Veci(1, 0)) : (b % 2 ? Veci(0, -1) : Veci(0, 1)));
    }
    if (world.at(col, row).genes & Cell::walk_diagonal) {
      // Both values come from the same generator, so their order matters: a decides left or right,
      // b up or down. Separate declarators are evaluated in order, which function arguments would
      // not guarantee.
      const std::uint32_t a = rndu_fast_b(), b = rndu_fast_b();
      move(col, row, Veci(a % 2 ? -1 : 1, b % 2 ? -1 : 1));
    }
    const std::uint8_t genes = world.at(col, row).genes;
    // A chance is drawn only for a gene that is set, and the second only if the first fails.
    // Changing this short circuit would shift the later draws.
    if (!(((genes & Cell::breed_slow) && rndr_fast() <= 0.02f) ||
          ((genes & Cell::breed_fast) && rndr_fast() <= 0.05f)))
      return;
    // Gives -1, 0 or 1; the cast comes before the subtraction because an unsigned 0 - 1 would
    // wrap. The offset (0, 0) picks the parent's own place, which is occupied, so nothing is born.
    const int dx = static_cast<int>(rndu_fast_b() % 3) - 1;
    const int dy = static_cast<int>(rndu_fast_b() % 3) - 1;
    Cell* place = cell(col + dx, row + dy);
    if (!place || place->alive != 0)
      return;
    Cell child = world.at(col, row);
    child.alive = 1;
    // A child placed ahead of the scan takes its own turn in this same generation.
    child.stepped = 0;
    if (((genes & Cell::mutate_rare) && rndr_fast() <= 0.2f) ||
        ((genes & Cell::mutate_often) && rndr_fast() <= 0.5f)) {
      child.genes ^= static_cast<std::uint8_t>(1u << (rndu_fast() & 7));
      const real x = pal8_brightness[child.colour] + rndr_fast_range(-0.1f, 0.1f);
      child.colour = pal8_from_brightness(x, child.colour);
    }
    *place = child;
  }

  void generation() {
    for (int row = 0; row < world.height; ++row)
      for (int col = 0; col < world.width; ++col) {
        if (world.at(col, row).alive != 0 && world.at(col, row).stepped == 0)
          step(col, row);
        world.at(col, row).stepped = 1;
      }
    for (Cell& c : world.cells)
      c.stepped = 0;
  }
};

TEST(Cellular, generations_follow_the_rule_on_random_worlds) {
  std::mt19937 random(9);
  // Besides a large world, the sizes cover a single cell, two columns and one row, where many or
  // all neighbours are outside.
  for (const Veci size : {Veci(64, 48), Veci(1, 1), Veci(2, 9), Veci(13, 1)})
    for (const int density : {1, 3, 8}) {
      Cell_world expected(size.x, size.y, 0, 1);
      // Density 1 fills every slot, 8 about one in eight. The genes are a random byte, so the
      // genes occur in mixed combinations.
      for (Cell& cell : expected.cells)
        if (random() % density == 0)
          cell = alive(static_cast<std::uint8_t>(random()), static_cast<int>(random() % 256));
      Cell_world world = expected;
      for (int generation = 0; generation < 30; ++generation) {
        // What the generators give next shows that both drew the same number of each.
        const auto next_draws = [] {
          const std::uint32_t u = rndu_fast(), u_b = rndu_fast_b();
          return std::tuple(u, u_b, rndr_fast());
        };
        set_rnd_seed(100 + generation);
        Reference_world{expected}.generation();
        const auto expected_next = next_draws();
        set_rnd_seed(100 + generation);
        bgp::cell_generation(world);
        ASSERT_EQ(next_draws(), expected_next)
            << size.x << "x" << size.y << " density " << density << " generation " << generation;
        // Compares all four bytes of each cell, so stepped marks and what dead cells keep must
        // agree as well.
        ASSERT_TRUE(std::ranges::equal(world.cells, expected.cells,
                                       [](Cell a, Cell b) {
                                         return std::bit_cast<std::uint32_t>(a) ==
                                                std::bit_cast<std::uint32_t>(b);
                                       }))
            << size.x << "x" << size.y << " density " << density << " generation " << generation;
      }
    }
}

// Killed cells keep their colour byte, and every byte value occurs: only `alive` decides.
TEST(Cellular, worlds_draw_as_each_cell_on_its_own_block) {
  std::mt19937 random(21);
  for (const Veci size : {Veci(37, 5), Veci(16, 3), Veci(1, 1), Veci(64, 48)})
    for (const int shift : {0, 1, 2}) {
      Cell_world world(size.x, size.y, 0, 1);
      // The mask clears the upper seven bits of the lowest byte, which is `alive` on a
      // little-endian machine, and leaves the rest random: 0x8A33C4F7 becomes 0x8A33C401, a live
      // cell of colour 0x33.
      for (Cell& cell : world.cells)
        cell = std::bit_cast<Cell>(static_cast<std::uint32_t>(random()) & 0xFFFF'FF01u);
      // One frame fits exactly, one is only 2 rows high and cuts off taller worlds, and one
      // reaches past the world on both sides.
      for (const Veci frame : {Veci(size.x << shift, size.y << shift), Veci(size.x + 3, 2),
                               Veci((size.x << shift) + 5, (size.y << shift) + 1)}) {
        Image expected(frame.x, frame.y, Pal8(0));
        for (int y = 0; y < std::min(frame.y, size.y << shift); ++y)
          for (int x = 0; x < std::min(frame.x, size.x << shift); ++x)
            if (const Cell& cell = world.at(x >> shift, y >> shift); cell.alive != 0)
              expected(x, y) = cell.colour;
        // Starts at 9 rather than 0, so the drawing must itself blacken dead cells and the part
        // outside the world.
        Image drawn(frame.x, frame.y, Pal8(9));
        bgp::draw_cells(world, drawn, shift);
        ASSERT_EQ(drawn.pixels, expected.pixels) << size.x << "x" << size.y << " shift " << shift
                                                 << " into " << frame.x << "x" << frame.y;
      }
    }
}

TEST(Cellular, reseeding_places_cells_of_grey_or_red) {
  set_rnd_seed(3);
  Cell_world world(40, 30, 100, 50);
  world.at(5, 5) = alive(0);
  bgp::cell_world_reset(world);
  const auto count = living(world).size();
  EXPECT_GT(count, 80u); // 100..149 seeds, some on the same cell
  EXPECT_LE(count, 149u);
  for (const Veci at : living(world)) {
    const Pal8 colour = world.at(at.x, at.y).colour;
    EXPECT_TRUE(colour == Pal8::red_end || (colour >= 111 && colour <= 222)) << int{colour};
  }
  // A world of width 0 has no place for a seed, so the reset must not draw: the next value is
  // still the first one after seeding.
  Cell_world none(0, 7, 100, 50);
  set_rnd_seed(3);
  const std::uint32_t next = rndu_fast();
  set_rnd_seed(3);
  bgp::cell_world_reset(none);
  EXPECT_EQ(rndu_fast(), next);
}

TEST(Cellular, a_world_keeps_the_size_of_its_first_image) {
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_rand_cellular_simul");
  Image small(8, 6);
  pattern->draw(small);
  Image large(20, 10, Pal8(9));
  pattern->draw(large);
  for (int y = 0; y < large.h; ++y)
    for (int x = 0; x < large.w; ++x)
      if (x >= 8 || y >= 6) {
        ASSERT_EQ(large(x, y), 0);
      }
  Image tiny(3, 2);
  pattern->draw(tiny); // writes only the cells inside
}

TEST(Cellular, a_scaled_world_is_enlarged_and_clipped_to_the_frame) {
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_rand_cellular_simul_x2");
  Image first(40, 30);
  pattern->draw(first);
  // The world covers 40 x 30 pixels, so this frame has one column beyond it, which must be black,
  // and cuts off its last row. Row 28 thus has no partner, and the row pairs below end at 26 and
  // 27.
  Image frame(41, 29, Pal8(9));
  pattern->draw(frame);
  for (int y = 0; y < frame.h; ++y) {
    EXPECT_EQ(frame(40, y), 0);
    for (int x = 0; x < 40; x += 2)
      ASSERT_EQ(frame(x, y), frame(x + 1, y)) << x << ' ' << y;
  }
  for (int y = 0; y + 1 < 29; y += 2)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(frame(x, y), frame(x, y + 1));
}

// An image of 3 x 3 makes a world of 0 x 0 cells for the 4x variant: no seeds, a black frame.
TEST(Cellular, a_world_without_cells_draws_black) {
  const Shared<bgp::Bgp> pattern = bgp::make("bgp_rand_cellular_simul_x4");
  // Seeded after the pattern is made, so the check at the end covers just the draws and the
  // update.
  set_rnd_seed(4);
  const std::uint32_t next = rndu_fast();
  set_rnd_seed(4);
  Image first(3, 3, Pal8(9));
  pattern->draw(first);
  Image frame(64, 64, Pal8(9));
  pattern->update(1);
  pattern->draw(frame);
  EXPECT_EQ(std::ranges::count(first, Pal8(0)), 9);
  EXPECT_EQ(std::ranges::count(frame, Pal8(0)), 64 * 64);
  EXPECT_EQ(rndu_fast(), next);
}

} // namespace
