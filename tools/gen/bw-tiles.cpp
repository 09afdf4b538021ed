// The black-and-white 4 x 4 tiles of the mosaic backgrounds: plain black and white, a dot, small
// and full squares and a ring and a disc, in black (0) and white (255) only.
#include <array>
#include <string_view>

#include "devkit/ink.hpp"

namespace {

struct Tile {
  Cstr name;
  std::array<std::string_view, 4> rows; // '#' white, '.' black
};

constexpr std::array<Tile, 8> tiles{{
    {"black", {"....", "....", "....", "...."}},
    {"white", {"####", "####", "####", "####"}},
    {"pixel", {"....", ".#..", "....", "...."}},
    {"cube small", {"....", ".##.", ".##.", "...."}},
    {"cube small 2", {"###.", "###.", "###.", "...."}},
    {"cube", {"####", "#..#", "#..#", "####"}},
    {"circle", {".##.", "#..#", "#..#", ".##."}},
    {"circle filled", {".##.", "####", "####", ".##."}},
}};

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    for (cr<Tile> tile : tiles)
      write_painting(root + "graphic/images/misc/bw tiles 4x4/" + tile.name + ".png", 4, 4,
                     [&](float x, float y) {
                       const char c = tile.rows[static_cast<int>(y)][static_cast<int>(x)];
                       return grey(c == '#' ? 1.f : 0.f);
                     });
  });
}
