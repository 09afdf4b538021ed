// Mosaics of small black-and-white tiles, enlarged: four that pick their tiles by formulas of
// the cell and the frame number, and one of blank tiles that lose a pixel every frame.
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/graphic/util/zoom.hpp"
#include "engine/resources.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

constexpr Cstr tile_folder = "graphic/images/misc/bw tiles 4x4/";

// The colour images of the sprites under these names; a name that does not load is left out.
// Each pattern loads its tiles on its first call and keeps them.
std::vector<Image> load_tiles(cr<Strs> names) {
  std::vector<Image> tiles;
  for (cr<Str> name : names)
    if (const Shared<Sprite> sprite = ryx::store_sprite.find(name); sprite && !sprite->empty())
      tiles.push_back(sprite->image);
  return tiles;
}

Strs folder_tiles() {
  Strs names;
  for (Str& name : get_all_res_names(false))
    if (name.find(tile_folder) != Str::npos)
      names.push_back(std::move(name));
  return names;
}

Strs listed_tiles(std::initializer_list<Cstr> files) {
  Strs names;
  for (const Cstr file : files)
    names.push_back(Str(tile_folder) + file);
  return names;
}

// The mosaic of tiles index(row, column) at a `zoom`th of the frame's size, enlarged by `zoom`.
// Throws std::out_of_range when there is no tile.
// A frame under `zoom` pixels wide or high gives an empty mosaic.
template <int zoom>
const Image& mosaic(const std::vector<Image>& tiles, cr<Image> dst, auto index) {
  static const Image none;
  static Image m;
  const Image& first = tiles.at(0);
  if (dst.w < zoom || dst.h < zoom)
    return none;
  m.init(dst.w / zoom, dst.h / zoom, Pal8(0));
  const int rows = m.h / first.h, columns = m.w / first.w;
  const auto n = static_cast<std::uint64_t>(tiles.size());
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j)
      insert_fast(m, tiles[index(i, j) % n],
                  Vec(static_cast<real>(j * first.w), static_cast<real>(i * first.h)));
  if constexpr (zoom == 4)
    zoom_x4(m);
  else
    zoom_x8(m);
  return m;
}

void bgp_tiles_1(Image& dst, int frame) {
  static Pattern_state<std::vector<Image>> tiles;
  Xorshift128 generator = fixed_sequence();
  const auto step = static_cast<std::uint32_t>(static_cast<int>(static_cast<real>(frame) * 0.025f));
  insert_fast(dst, mosaic<4>(tiles.get([] { return load_tiles(folder_tiles()); }), dst,
                             [&](int, int) -> std::uint64_t { return step + generator.next(); }));
}

void bgp_tiles_2(Image& dst, int frame) {
  static Pattern_state<std::vector<Image>> tiles;
  insert_fast(dst, mosaic<4>(tiles.get([] { return load_tiles(folder_tiles()); }), dst,
                             [&](int i, int j) -> std::uint64_t {
                               return static_cast<std::uint32_t>(i | (j + (frame >> 2)));
                             }));
}

// A float into a 64-bit index, negative values as their two's complement; 0 beyond its range.
std::uint64_t wrapped_index(real v) {
  return std::abs(v) < 0x1p63f ? static_cast<std::uint64_t>(static_cast<std::int64_t>(v)) : 0;
}

void bgp_tiles_3(Image& dst, int frame) {
  static Pattern_state<std::vector<Image>> state;
  const std::vector<Image>& tiles = state.get([] {
    return load_tiles(listed_tiles(
        {"black.png", "pixel.png", "cube small.png", "cube small 2.png", "cube.png", "white.png"}));
  });
  const real l = static_cast<real>(frame) * 1.6f;
  const real m = 0.07f - 0.07f * std::cos(0.5f * l * 0.0005f);
  const auto n = static_cast<real>(tiles.size());
  const Image& mosaic_image = mosaic<4>(tiles, dst, [&](int i, int j) {
    const auto fi = static_cast<real>(i), fj = static_cast<real>(j);
    return wrapped_index(std::tan((l - fj) * m + fi * m) * std::cos((fj + l) * m + fi * m) * 0.1f *
                         n);
  });
  darken(dst, 20);
  insert_max(dst, mosaic_image);
}

void bgp_tiles_4(Image& dst, int frame) {
  static Pattern_state<std::vector<Image>> state;
  const std::vector<Image>& tiles = state.get([] {
    return load_tiles(listed_tiles(
        {"black.png", "pixel.png", "cube small.png", "circle.png", "circle filled.png"}));
  });
  const Image& mosaic_image = mosaic<8>(tiles, dst, [&](int i, int j) -> std::uint64_t {
    return (static_cast<std::uint32_t>(i ^ j) + static_cast<std::uint32_t>(frame / 16)) >> 2;
  });
  darken(dst, 40);
  insert_max(dst, mosaic_image);
}

// Sixteen blank tiles in a fixed random layout at half the frame's size; every frame inverts one
// pixel of one tile, for good.
void bgp_tile_corruption(Image& dst, int frame) {
  constexpr int tile_side = 4, tile_count = 16;
  static Pattern_state<std::vector<Image>> state;
  std::vector<Image>& tiles = state.get(
      [] { return std::vector<Image>(tile_count, Image(tile_side, tile_side, Pal8(0))); });
  static Image m;
  static std::vector<std::uint8_t> layout;
  const int rows = dst.h / 2 / tile_side, columns = dst.w / 2 / tile_side;
  layout.resize(static_cast<std::size_t>(rows) * columns);

  Xorshift128 generator = fixed_sequence();
  for (std::uint8_t& tile : layout)
    tile = static_cast<std::uint8_t>(generator.next() % tile_count);

  const auto f = static_cast<std::uint32_t>(frame);
  // s3..s0 are the words x, y, z, w.
  Xorshift128 corruption = Xorshift128::from_xyzw(generator.s3 * f, generator.s2 + f,
                                                  generator.s1 * f, generator.s0 + f);
  const std::uint32_t a = corruption.next(), t = corruption.next(), u = corruption.next();
  Image& hit = tiles[(f * 123 + a + 456) % tile_count];
  Pal8& pixel = hit((t + f - 1) & 3, (u + 2 * f) & 3);
  pixel = 255 - pixel;

  if (dst.w < 2 || dst.h < 2)
    return;
  m.init(dst.w / 2, dst.h / 2, Pal8(0));
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j)
      insert_fast(m, tiles[layout[static_cast<std::size_t>(i) * columns + j]],
                  Vec(static_cast<real>(tile_side * j), static_cast<real>(tile_side * i)));
  zoom_x2(m);
  insert_fast(dst, m);
}

RYX_BGP_FUNCTION(bgp_tiles_1);
RYX_BGP_FUNCTION(bgp_tiles_2);
RYX_BGP_FUNCTION(bgp_tiles_3);
RYX_BGP_FUNCTION(bgp_tiles_4);
RYX_BGP_FUNCTION(bgp_tile_corruption);

} // namespace
} // namespace bgp
