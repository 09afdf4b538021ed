// An isometric field of 10,000 column sprites under a darkening haze, rendered from the frame
// number once every 200 frame numbers and copied from its cache in between.
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

constexpr int grid_side = 100;

Str column_sprite_name(std::uint32_t number) {
  return "graphic/images/misc/columns/" + std::to_string(number) + ".png";
}

// Darker toward the bottom of a column: row i of h is grey(i / h * 0.6).
Image column_shading(int w, int h) {
  Image shading(w, h);
  for (int i = 0; i < h; ++i)
    std::fill_n(shading.row(i), w, grey(static_cast<real>(i) / static_cast<real>(h) * 0.6f));
  return shading;
}

// A column sprite that does not load is left out; the shading takes the size of the first one
// that does and is never made again.
void render(Image& frame, Image& shading, int w, int h, int frame_number) {
  frame.init(w, h, Pal8(0));
  const auto f = static_cast<std::uint32_t>(frame_number);
  Xorshift128 generator = Xorshift128::from_xyzw(f + 0xDEAD'BEF2u, f + 0x1234'4323u,
                                                 f + 0x0007'979Au, f + 0xAA11'BB22u);
  const Shared<Sprite> found = ryx::store_sprite.find(column_sprite_name(generator.next() % 5));
  const Sprite* column = found && !found->empty() ? found.get() : nullptr;
  if (column && shading.empty())
    shading = column_shading(column->image.w, column->image.h);

  std::array<real, grid_side * grid_side> lifts;
  for (real& lift : lifts) {
    const std::uint32_t a = generator.next(), b = generator.next();
    lift = static_cast<real>(a % 10'000) / 10'000 * 5 - static_cast<real>(b % 10'000) / 10'000 * 60;
  }
  std::size_t next_lift = 0;
  for (int e = 0; e < grid_side; ++e)
    for (int n = grid_side - 1; n >= 0; --n) {
      const auto x = static_cast<real>(6 * n + 6 * e - 350);
      const auto y = static_cast<real>(4 * e - 4 * n + 150);
      const real lift = lifts[next_lift++];
      if (column)
        insert_fast(frame, *column, {x, y - lift});
      insert(frame, shading, {x, y}, blend_sub_safe);
    }

  static Image haze;
  haze.init(w, h);
  for (int y = 0; y < h; ++y) {
    const real top = (1 - static_cast<real>(y) / static_cast<real>(h)) * 0.4f;
    for (Pal8& p : std::span(haze.row(y), w)) {
      const real v = static_cast<real>(generator.next() % 10'000) / 10'000 * 0.1212f + top;
      p = v <= 0 ? 0 : static_cast<int>(v * 222);
    }
  }
  blend_table_body(frame, haze, table_sub_safe);
}

// The field last rendered, and the shading.
struct Rendering {
  Image cache, shading;
};

void bgp_nano_columns(Image& dst, int frame) {
  static Pattern_state<Rendering> state;
  auto& [cache, shading] = state.get();
  const bool same_size = cache.w == dst.w && cache.h == dst.h;
  if (cache.empty() || !same_size || frame % 200 == 0)
    render(cache, shading, dst.w, dst.h, frame);
  copy_pixels(dst, cache);
}

RYX_BGP_FUNCTION(bgp_nano_columns);

} // namespace
} // namespace bgp
