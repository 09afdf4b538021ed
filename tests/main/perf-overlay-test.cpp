#include "main/app/perf-overlay.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

// The rightmost column that the overlay changed on the row through its box.
int right_edge(cr<Image> image) {
  for (int x = image.w - 1; x >= 0; --x)
    if (image(x, 40) != Pal8(100))
      return x;
  return -1;
}

TEST(Perf_overlay, its_box_never_narrows) {
  Game_dir dir;
  dir.open_built_assets();
  load_fonts();

  ryx::cur_ups = 1e12; // makes the widest line
  Image wide(1024, 384, Pal8(100));
  draw_perf_overlay(wide);
  ryx::cur_ups = 1;
  Image narrow(1024, 384, Pal8(100));
  draw_perf_overlay(narrow);

  EXPECT_GT(right_edge(wide), 12);
  EXPECT_EQ(right_edge(narrow), right_edge(wide));
  EXPECT_EQ(wide(0, 40), Pal8(100)); // the box starts at x = 12
  EXPECT_NE(wide(12, 40), Pal8(100));
}

} // namespace
