// Random pictures made anew every frame: a board of colour blocks in thin bands whose colours
// cycle with the frame number, and grey noise that is the same for the same frame number.
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

// A random grey or red (rndr_fast for the brightness, the parity of patterns_minstd for the ramp).
int random_colour() {
  const real c = rndr_fast();
  const int ramps[]{grey(c), red(c)}; // picked by index: the parity is a coin toss
  return ramps[patterns_minstd() % 2];
}

// Bands 3 rows high: a black row, then two rows of 12 blocks 43 pixels wide, each block a black
// pair of columns, five wide colours (4 pixels) and five narrow ones (2 pixels), each after a
// black column. The random numbers of all h bands are drawn, also where they fall outside.
void bgp_pinterest_1(Image& dst, int frame) {
  constexpr int blocks = 12, block_w = 43, colours = 5;
  const int shift = frame / 3;
  std::array<Pal8, blocks * block_w> row;
  for (int band = 0; band < dst.h; ++band) {
    for (int b = 0; b < blocks; ++b) {
      std::array<int, colours> wide, narrow;
      for (int& c : wide)
        c = random_colour();
      for (int& c : narrow)
        c = random_colour();
      Pal8* out = row.data() + b * block_w;
      *out++ = 0;
      *out++ = 0;
      for (const int c : wide) {
        *out++ = 0;
        out = std::fill_n(out, 4, Pal8(c - shift));
      }
      *out++ = 0;
      for (const int c : narrow) {
        *out++ = 0;
        out = std::fill_n(out, 2, Pal8(c + shift));
      }
    }
    const int y0 = 3 * band;
    const auto visible = std::min<std::size_t>(static_cast<std::size_t>(dst.w), row.size());
    if (y0 < dst.h)
      std::fill_n(dst.row(y0), dst.w, Pal8(0));
    for (int y = y0 + 1; y <= y0 + 2 && y < dst.h; ++y)
      std::copy_n(row.data(), visible, dst.row(y));
  }
}

// The low byte of a generator seeded from the frame number, turned grey at its brightness.
void bgp_noise(Image& dst, int frame) {
  static constexpr std::array<Pal8, 256> greys = [] {
    std::array<Pal8, 256> table;
    for (int i = 0; i < 256; ++i)
      table[i] = grey(pal8_brightness[i]);
    return table;
  }();
  const auto f = static_cast<std::uint32_t>(frame);
  Xorshift128 generator =
      Xorshift128::from_xyzw(f ^ 124'246, f ^ 641'021, f ^ 623'345, f ^ 124'521);
  for (Pal8& p : dst)
    p = greys[generator.next() & 0xFF];
}

RYX_BGP_FUNCTION(bgp_pinterest_1);
RYX_BGP_FUNCTION(bgp_noise);

} // namespace
} // namespace bgp
