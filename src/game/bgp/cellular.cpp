#include "game/bgp/cellular.hpp"

#include <emmintrin.h>

#include "game/bgp/pattern-kit.hpp"

namespace bgp {

Cell_world::Cell_world(int width, int height, int seed_min, int seed_range)
    : width(width),
      height(height),
      seed_min(seed_min),
      seed_range(seed_range),
      cells(std::size_t{1} * width * height) {}

namespace {

constexpr Veci neighbours[]{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool inner(const Cell_world& world, int col, int row) {
  return col > 0 && col + 1 < world.width && row > 0 && row + 1 < world.height;
}

// The first living neighbour of a cell off the border, or null: no bounds to test, and in a
// crowded world the search mostly ends at the first.
[[gnu::always_inline]] inline Cell* first_living_inner(Cell* at, std::ptrdiff_t w) {
  for (const Veci by : neighbours)
    if (Cell* n = at + by.y * w + by.x; n->alive != 0)
      return n;
  return nullptr;
}

// Into an empty cell inside the world only; the old place is left all 0.
void move(Cell_world& world, int col, int row, Veci by) {
  const int to_col = col + by.x, to_row = row + by.y;
  if (!world.contains(to_col, to_row) || world.at(to_col, to_row).alive != 0)
    return;
  world.at(to_col, to_row) = world.at(col, row);
  world.at(col, row) = {};
}

// The eater and killer rules, with `first_living` finding the first living neighbour or null.
[[gnu::always_inline]] inline void attack(std::uint8_t genes, auto first_living) {
  if ((genes & (Cell::eat | Cell::killer)) == 0)
    return;
  Cell* prey = first_living();
  if (!prey)
    return;
  const bool killer = (genes & Cell::killer) != 0;
  if ((genes & Cell::eat) == 0 || (prey->genes & Cell::eat) != 0) {
    if (killer)
      prey->alive = 0;
    return;
  }
  prey->alive = 0;
  if (killer)
    if (Cell* next = first_living())
      next->alive = 0;
}

[[gnu::always_inline]] inline Veci walk_step(Fast_draws& draws) {
  const std::uint32_t a = draws.rndu(), b = draws.rndu_b();
  if (a % 2 != 0)
    return b % 2 == 0 ? Veci(1, 0) : Veci(-1, 0);
  return b % 2 != 0 ? Veci(0, -1) : Veci(0, 1);
}

[[gnu::always_inline]] inline Veci diagonal_step(Fast_draws& draws) {
  const std::uint32_t a = draws.rndu_b(), b = draws.rndu_b();
  const int dy = b % 2 == 0 ? 1 : -1;
  return a % 2 == 0 ? Veci(1, dy) : Veci(-1, dy);
}

// A gene's chance as the last state of rndr_fast that passes it.
struct Chance {
  std::uint8_t gene;
  std::uint32_t last_state;

  constexpr Chance(std::uint8_t gene, real p)
      : gene(gene), last_state(Fast_draws::last_state_at_most(p)) {}
};

constexpr Chance breed_slow{Cell::breed_slow, 0.02f}, breed_fast{Cell::breed_fast, 0.05f};
constexpr Chance mutate_rare{Cell::mutate_rare, 0.2f}, mutate_often{Cell::mutate_often, 0.5f};

[[gnu::always_inline]] inline bool chance(Fast_draws& draws, std::uint8_t genes, Chance first,
                                          Chance second) {
  return ((genes & first.gene) != 0 && draws.rndr_at_most(first.last_state)) ||
         ((genes & second.gene) != 0 && draws.rndr_at_most(second.last_state));
}

[[gnu::always_inline]] inline void mutate(Fast_draws& draws, Cell& child) {
  child.genes ^= static_cast<std::uint8_t>(1u << (draws.rndu() & 7));
  const real brightness = pal8_brightness[child.colour] + draws.rndr_range(-0.1f, 0.1f);
  child.colour = pal8_from_brightness(brightness, child.colour);
}

[[gnu::always_inline]] inline void breed(Cell_world& world, Fast_draws& draws, int col, int row,
                                         std::uint8_t genes) {
  if (!chance(draws, genes, breed_slow, breed_fast))
    return;
  const int dx = static_cast<int>(draws.rndu_b() % 3) - 1;
  const int dy = static_cast<int>(draws.rndu_b() % 3) - 1;
  const int to_col = col + dx, to_row = row + dy;
  if (!world.contains(to_col, to_row) || world.at(to_col, to_row).alive != 0)
    return;
  Cell child = world.at(col, row);
  child.alive = 1;
  child.stepped = 0;
  if (chance(draws, genes, mutate_rare, mutate_often))
    mutate(draws, child);
  world.at(to_col, to_row) = child;
}

[[gnu::always_inline]] inline void step(Cell_world& world, Fast_draws& draws, int col, int row) {
  Cell* at = &world.at(col, row);
  if (inner(world, col, row))
    attack(at->genes, [&] { return first_living_inner(at, world.width); });
  else
    attack(at->genes, [&] { return first_alive_neighbour(world, col, row); });
  if ((at->genes & Cell::walk) != 0)
    move(world, col, row, walk_step(draws));
  if ((at->genes & Cell::walk_diagonal) != 0)
    move(world, col, row, diagonal_step(draws));
  breed(world, draws, col, row, at->genes);
}

} // namespace

Cell* first_alive_neighbour(Cell_world& world, int col, int row) {
  if (inner(world, col, row))
    return first_living_inner(&world.at(col, row), world.width);
  for (const Veci by : neighbours) {
    const int c = col + by.x, r = row + by.y;
    if (world.contains(c, r) && world.at(c, r).alive != 0)
      return &world.at(c, r);
  }
  return nullptr;
}

void cell_world_reset(Cell_world& world) {
  std::ranges::fill(world.cells, Cell{});
  if (world.cells.empty())
    return;
  const auto width = static_cast<std::uint32_t>(world.width);
  const auto height = static_cast<std::uint32_t>(world.height);
  const std::uint32_t count = static_cast<std::uint32_t>(world.seed_min) +
                              rndu_fast() % static_cast<std::uint32_t>(world.seed_range);
  // The genes in the order their draws come.
  constexpr int gene_of_draw[]{0, 1, 2, 3, 7, 6, 4, 5};
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto col = static_cast<int>(rndu_fast() % width);
    const auto row = static_cast<int>(rndu_fast() % height);
    const std::uint8_t byte = rndb_fast();
    const real r = rndr_fast();
    Cell cell{.alive = 1,
              .stepped = 0,
              .colour = byte % 2 != 0 ? Pal8::red_end : static_cast<int>((0.5f + 0.5f * r) * 222),
              .genes = 0};
    for (const int gene : gene_of_draw)
      cell.genes |= static_cast<std::uint8_t>((rndu_fast() & 1) << gene);
    world.at(col, row) = cell;
  }
}

void cell_step(Cell_world& world, int col, int row) {
  const Real_run reals;
  Fast_draws draws = take_fast_draws(reals);
  step(world, draws, col, row);
  put_fast_draws(draws);
}

// Between generations every slot has `stepped` 0, and during one every slot ahead of the scan
// keeps it 0: only the cell whose turn it is moves or breeds, and what it puts ahead of the scan
// is itself or its child, both unstepped. So the cell at the scan has always not yet stepped, the
// slots behind it are never read for it, and marking them and clearing the marks again afterwards
// leaves every cell as it was: the scan skips both.
// The generators are held in registers for the whole scan: in a copy of the taken draws whose
// address no call sees.
void cell_generation(Cell_world& world) {
  const Real_run reals;
  const Fast_draws taken = take_fast_draws(reals);
  Fast_draws draws = taken;
  for (int row = 0; row < world.height; ++row)
    for (int col = 0; col < world.width; ++col)
      if (world.at(col, row).alive != 0)
        step(world, draws, col, row);
  put_fast_draws(draws);
}

namespace {

// The colour of a living cell, 0 for an empty one.
std::uint8_t pixel_of(const Cell& cell) {
  return static_cast<std::uint8_t>(cell.colour & -std::uint8_t{cell.alive != 0});
}

// pixel_of for a row of cells, sixteen at a time.
void pixels_of(const Cell* cells, std::uint8_t* out, int count) {
  const __m128i low_byte = _mm_set1_epi32(0xFF);
  const auto four = [&](const Cell* from) {
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i empty = _mm_cmpeq_epi32(_mm_and_si128(words, low_byte), _mm_setzero_si128());
    return _mm_andnot_si128(empty, _mm_and_si128(_mm_srli_epi32(words, 16), low_byte));
  };
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    const __m128i low = _mm_packs_epi32(four(cells + x), four(cells + x + 4));
    const __m128i high = _mm_packs_epi32(four(cells + x + 8), four(cells + x + 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
  }
  for (; x < count; ++x)
    out[x] = pixel_of(cells[x]);
}

} // namespace

void draw_cells(const Cell_world& world, Image& dst, int shift) {
  const int w = std::min(world.width << shift, dst.w), h = std::min(world.height << shift, dst.h);
  if (w < dst.w || h < dst.h)
    dst.fill(0);
  if (w <= 0)
    return;
  for (int y = 0; y < h; ++y) {
    Pal8* out = dst.row(y);
    if ((y & ((1 << shift) - 1)) != 0) {
      std::copy_n(dst.row(y - 1), w, out);
      continue;
    }
    const Cell* cells = &world.at(0, y >> shift);
    auto* bytes = reinterpret_cast<std::uint8_t*>(out);
    if (shift == 0)
      pixels_of(cells, bytes, w);
    else
      for (int x = 0; x < w; ++x)
        bytes[x] = pixel_of(cells[x >> shift]);
  }
}

namespace {

Cell_world new_world(cr<Image> dst, int scale, int seed_min, int seed_range) {
  Cell_world world(dst.w / scale, dst.h / scale, seed_min, seed_range);
  cell_world_reset(world);
  return world;
}

// The world keeps the size of the first image it was made for.
void run_cellular(Cell_world& world, Image& dst, int frame, int shift) {
  cell_generation(world);
  draw_cells(world, dst, shift);
  if (frame % 2000 == 0)
    cell_world_reset(world);
}

void bgp_rand_cellular_simul(Image& dst, int frame) {
  static Pattern_state<Cell_world> world;
  run_cellular(world.get([&] { return new_world(dst, 1, 25'000, 150'000); }), dst, frame, 0);
}

void bgp_rand_cellular_simul_x2(Image& dst, int frame) {
  static Pattern_state<Cell_world> world;
  run_cellular(world.get([&] { return new_world(dst, 2, 10'000, 50'000); }), dst, frame, 1);
}

void bgp_rand_cellular_simul_x4(Image& dst, int frame) {
  static Pattern_state<Cell_world> world;
  run_cellular(world.get([&] { return new_world(dst, 4, 1'000, 5'000); }), dst, frame, 2);
}

RYX_BGP_FUNCTION(bgp_rand_cellular_simul);
RYX_BGP_FUNCTION(bgp_rand_cellular_simul_x2);
RYX_BGP_FUNCTION(bgp_rand_cellular_simul_x4);

} // namespace

} // namespace bgp
