/*
 * Draws a fixed word into the canvas as enlarged cells; sending it to the screen is left to the
 * caller.
 */
#include "port/host/loading-splash.hpp"

#include <array>

namespace {

// '#' is a set cell of 2 x 2 pixels.
constexpr std::array<Cstr, 4> word{
    "#     #    #   ##   #  ##    ##       ",
    "#    # #  # #  # #     # #  #         ",
    "#    # #  ###  # #  #  # #  # #       ",
    "###   #   # #  ##   #  # #   ##  # # #",
};
constexpr int origin = 30;
constexpr int cell = 2;
constexpr Pal8 ink = 166;

} // namespace

void draw_loading_splash(Image& canvas) {
  canvas.fill(0);
  for (int row = 0; row < static_cast<int>(word.size()); ++row)
    for (int column = 0; word[row][column]; ++column)
      for (int dy = 0; dy < cell; ++dy)
        for (int dx = 0; dx < cell; ++dx) {
          // The cell at column 5, row 3 covers x 40 to 41 and y 36 to 37. Each pixel is checked,
          // so a small canvas cuts the word off.
          const int x = origin + cell * column + dx, y = origin + cell * row + dy;
          if (canvas.contains(x, y))
            canvas(x, y) = word[row][column] == '#' ? ink : Pal8{0};
        }
}
